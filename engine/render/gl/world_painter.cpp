#include "engine/render/gl/world_painter.h"

#include <GLES3/gl3.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/device.h"
#include "engine/render/light.h"
#include "engine/render/occlusion.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/hook.h"

namespace engine::gl {
namespace {

const Vec3 kDefaultSunlight = glm::normalize(Vec3(0.45f, -0.7f, 0.55f));

View ViewOf(const Camera& camera) {
  const Mat4 view = camera.viewMatrix();
  const Mat4 pose = glm::inverse(view);
  return {view, camera.projectionMatrix(), pose[3], pose[0], pose[1], pose[2]};
}

DrawList Gather(const Camera& camera) {
  DrawList list(ViewOf(camera));
  // By index: a renderer may enable others while it submits.
  const auto& renderers = PerEngine<Stage>().renderers;
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    Renderer& renderer = *renderers[i];
    if (camera.cullingMask & MaskOf(renderer.object().layer()))
      RunHook(renderer, [&] { renderer.Submit(list); });
  }
  return list;
}

/// The items that show in a view or cast a shadow into it, by the pass that draws them.
struct Passes {
  std::vector<const DrawList::Item*> backdrop, casters, floors, solids, blended;
};

Passes SortIntoPasses(const DrawList& list, const Frustum& seen, const Frustum& sunlit) {
  Passes passes;
  for (const DrawList::Item& item : list.items()) {
    if (!item.inSight || item.mesh->IndexCount(item.subMesh) == 0) continue;
    if (item.castsShadows && sunlit.Touches(item.bounds)) passes.casters.push_back(&item);
    if (!seen.Touches(item.bounds)) continue;
    auto& pass = item.role == Renderer::Role::Backdrop   ? passes.backdrop
                 : item.role == Renderer::Role::Floor    ? passes.floors
                 : item.material->blend == Blend::Opaque ? passes.solids
                                                         : passes.blended;
    pass.push_back(&item);
  }
  return passes;
}

/// Leaves out what the backdrop itself hides, as a street of towers is many layers deep, and what lies wholly
/// in the rows under the floors. Nearest first, each item stays if it may show past those that stayed. Only
/// plain shapes hide others: a mesh of many small faces costs more to add than the little that it hides.
std::vector<const DrawList::Item*> Unhidden(std::vector<const DrawList::Item*> backdrop, Vec3 eye,
                                            const Mat4& worldToClip, IVec2 size, float underFloors) {
  std::ranges::sort(backdrop, {}, [&](const DrawList::Item* item) { return item->bounds.DistanceTo(eye); });
  OcclusionMask mask(worldToClip, size);
  mask.CoverBelow(underFloors);
  std::vector<const DrawList::Item*> shown;
  for (const DrawList::Item* item : backdrop) {
    if (!mask.MayShow(item->bounds)) continue;
    shown.push_back(item);
    const Material& material = *item->material;
    if (material.blend == Blend::Opaque && material.depthTest && item->bones.empty() &&
        item->mesh->IndexCount(item->subMesh) <= Mesh::kFewFaces * 3)
      mask.Add(item->mesh->data(), item->subMesh, item->matrix, material.doubleSided);
  }
  return shown;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// Keeps `paint` out of the lowest `share` of a target of that size.
void PaintAbove(float share, IVec2 size, const auto& paint) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, static_cast<GLint>(share * static_cast<float>(size.y)), size.x, size.y);
  paint();
  glDisable(GL_SCISSOR_TEST);
}

/// The factor and the offset that take `from` to 0 and `to` to 1.
Vec2 Ramp(float from, float to) { return from == to ? Vec2(0) : Vec2(1, -from) / (to - from); }

}  // namespace

/// What holds for the whole of one picture.
struct WorldPainter::Shot {
  explicit Shot(const Camera& camera) : list(Gather(camera)), onWindow(!camera.target) {
    const auto& lights = PerEngine<Stage>().lights;
    if (!onWindow || lights.empty()) return;
    const Light& light = *lights.front();
    colors = light.colors;
    sunlight = light.transform().forward();
    shadows = light.shadows;
    shadowDistance = light.shadowDistance;
    worldToShadow = ShadowProjection(camera, sunlight, shadowDistance);
  }

  DrawList list;
  bool onWindow;
  Mat4 worldToClip = list.view().projection * list.view().view;
  bool foggy = onWindow && Fog::Current().enabled;
  Light::Colors colors;
  Vec3 sunlight = kDefaultSunlight;
  bool shadows = false;
  float shadowDistance = 0;
  Mat4 worldToShadow{1};
};

// What has many pixels and few vertices is sent off first: a software renderer then fills it on its other
// threads while this one transforms the rest. That goes in one piece, as the threads wait for each other
// after each.
void WorldPainter::Paint(const Camera& camera, const SmoothTarget& target) {
  const Shot shot(camera);
  if (shot.onWindow) Rehearse(shot, target);
  Passes passes = SortIntoPasses(shot.list, Frustum(shot.worldToClip), Frustum(shot.worldToShadow));
  const float hidden = camera.orthographic ? 0 : ShareUnderFloors(shot.list, camera.nearClip);
  if (shot.shadows) PaintShadowMap(shot, passes.casters);

  target.Begin();
  if (camera.clear == Camera::Clear::Sky && shot.list.sky) {
    PaintAbove(hidden, target.size(), [&] { PaintSky(shot); });
  } else {
    ClearTo(shot.onWindow ? camera.backgroundColor.WithAlpha(1) : camera.backgroundColor);
  }
  PaintItems(shot, passes.floors, shot.shadows);
  if (shot.onWindow) glFlush();

  // Sorting out what the backdrop hides takes the time that the threads spend on the floors.
  const auto backdrop = Unhidden(std::move(passes.backdrop), shot.list.view().position, shot.worldToClip,
                                 target.size(), hidden);
  PaintAbove(hidden, target.size(), [&] { PaintItems(shot, backdrop, false); });
  PaintItems(shot, passes.solids, shot.shadows);
  PaintItems(shot, passes.blended, shot.shadows);
}

bool WorldPainter::LetGoOfShadowMapUnusedSince(std::uint64_t frame) {
  if (!_shadowMap || _shadowMapUsed >= frame) return false;
  _shadowMap.reset();
  return true;
}

const DepthTarget& WorldPainter::ShadowMap() {
  _shadowMapUsed = Time::frame();
  if (!_shadowMap) _shadowMap.emplace(IVec2(1024, 1024), DepthTarget::Use::ShadowMap);
  return *_shadowMap;
}

// What is blended reads its picture even when it has none, from the white texture, which changes no pixel:
// such things cover few pixels, and each program that a driver keeps costs it some 0.9 MB.
WorldPainter::Technique WorldPainter::TechniqueOf(const Item& item, bool withShadows) {
  const Material& material = *item.material;
  const Texture* texture = material.mainTexture();
  return {.shader = material.shader,
          .blend = material.blend,
          .depthTest = material.depthTest,
          .skinned = !item.bones.empty(),
          .glossy = material.glossy(),
          .shadowed = withShadows && item.receivesShadows,
          .castsShadows = item.castsShadows,
          .textured = texture != nullptr || material.blend != Blend::Opaque,
          .mipmaps = texture && texture->mipmaps,
          .repeats = texture && texture->repeats};
}

const Program& WorldPainter::ProgramOf(const Technique& technique) {
  const auto known = _programs.find(technique);
  if (known != _programs.end()) return *known->second;
  std::string defines;
  if (technique.skinned) defines += " SKINNED";
  if (technique.skinned || technique.glossy) defines += " ROUNDED";
  if (technique.shadowed) defines += " SHADOWED";
  if (technique.textured) defines += " TEXTURED";
  if (technique.blend != Blend::Opaque) defines += " BLENDED";
  return *_programs.emplace(technique, &ProgramNamed(technique.shader, defines)).first->second;
}

// Drivers compile when a technique is first drawn with, which takes many frames' time. Drawing a speck as
// soon as a renderer exists, in view or not and with or without shadows, moves that wait to when a scene
// appears. Its picture is painted and sent over then, too.
void WorldPainter::Rehearse(const Shot& shot, const SmoothTarget& target) {
  for (const Item& item : shot.list.items()) {
    if (const Texture* texture = item.material->mainTexture()) texture->Bind(0);
    if (!_rehearsed.insert(TechniqueOf(item, true)).second) continue;
    Item speck = item;
    speck.mesh = &_speck;
    speck.subMesh = 0;
    const std::array<const Item*, 1> cast{&speck};
    if (item.castsShadows) PaintShadowMap(shot, cast);
    // The shadow map binds its own framebuffer as it is made, which would take the speck drawn with shadows.
    ShadowMap();
    target.Begin();
    for (const bool withShadows : {false, true}) PaintItems(shot, cast, withShadows);

    // A figure that gets in the camera's way is apt to be faded out.
    if (item.bones.empty()) continue;
    Material faded = *item.material;
    faded.blend = Blend::Alpha;
    speck.material = &faded;
    PaintItems(shot, cast, false);
  }
}

void WorldPainter::PaintShadowMap(const Shot& shot, std::span<const Item* const> casters) {
  ShadowMap().Begin();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // With only the far side of each caster in the map, no lit face can shade itself.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  SetBlend(Blend::Opaque);

  _batches.Arrange(casters, shot.list.view().position);
  for (const auto& batch : _batches.all()) {
    const bool skinned = !batch.item->bones.empty();
    const Program*& known = _shadowPrograms.at(skinned);
    if (!known) known = &ProgramNamed("shadow", skinned ? "SKINNED" : "");
    const Program& program = *known;
    program.Use();
    program.Set("worldToClip", shot.worldToShadow);
    _batches.Draw(batch, program);
  }
  glCullFace(GL_BACK);
}

void WorldPainter::PaintItems(const Shot& shot, std::span<const Item* const> items, bool withShadows) {
  glDepthFunc(GL_LEQUAL);
  _batches.Arrange(items, shot.list.view().position);
  const Program* inUse = nullptr;
  const Material* applied = nullptr;
  for (const auto& batch : _batches.all()) {
    const Material& material = *batch.item->material;
    const Program& program = ProgramOf(TechniqueOf(*batch.item, withShadows));
    if (&program != inUse) {
      program.Use();
      SetSurroundings(program, shot);
    }
    if (&program != inUse || &material != applied) {
      program.SetParameters(material);
      SetBlend(material.blend);
      Switch(GL_CULL_FACE, !material.doubleSided);
      Switch(GL_DEPTH_TEST, material.depthTest);
      glDepthMask(material.blend == Blend::Opaque);
    }
    inUse = &program;
    applied = &material;
    _batches.Draw(batch, program);
  }
}

void WorldPainter::PaintSky(const Shot& shot) {
  const View& view = shot.list.view();
  const Program& program = ProgramNamed(shot.list.sky->shader);
  program.Use();
  SetSurroundings(program, shot);
  program.SetParameters(*shot.list.sky);
  program.Set("viewRight", view.Gaze({1, 0}) - view.forward);
  program.Set("viewUp", view.Gaze({0, 1}) - view.forward);
  // Enough rows that the bends of its curve are not seen, and columns for the gaze that turns away to the
  // sides.
  constexpr IVec2 kCells{4, 40};
  program.Set("cells", Vec2(kCells));
  SetBlend(Blend::Opaque);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, kCells.x * kCells.y * 6);
}

void WorldPainter::SetSurroundings(const Program& program, const Shot& shot) {
  constexpr float kShadowsBeginToFade = 0.8f;
  const DrawList& list = shot.list;
  program.Set("worldToClip", shot.worldToClip);
  program.Set("eye", list.view().position);
  program.Set("viewForward", list.view().forward);

  program.Set("toSun", -shot.sunlight);
  program.Set("sunColor", shot.colors.sun);
  program.Set("skyColor", shot.colors.sky);
  program.Set("groundColor", shot.colors.ground);
  program.Set("worldToShadow", shot.worldToShadow);
  program.Set("shadowFade", Ramp(shot.shadowDistance * kShadowsBeginToFade, shot.shadowDistance));
  if (program.Has("shadowMap")) program.Set("shadowMap", ShadowMap().texture());

  const Fog& fog = Fog::Current();
  const bool heightFog = shot.foggy && list.heightFogColor.a > 0;
  program.Set("fogColor", fog.color);
  program.Set("fogRamp", shot.foggy ? Ramp(fog.start, fog.end) : Vec2(0));
  program.Set("heightFogColor", heightFog ? list.heightFogColor : kClear);
  program.Set("heightFogRamp", heightFog ? Ramp(list.heightFogRange.y, list.heightFogRange.x) : Vec2(0));
}

}  // namespace engine::gl
