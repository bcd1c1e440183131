/*
 * Turns the skin designs into figures that can be worn. SkinTemplate finds a design by its id and
 * binds it to BuildSkin, which adds the skeleton, the skinned body, the materials and the animator
 * to a new object. The face and the body are resources named after the skin, so PrepareSkin can
 * make them ahead of time and LetGoOfSkin can give them up once nobody wears them.
 */
#include "content/runner/catalogue.h"
#include "content/runner/moves/moves.h"
#include "content/runner/skins/skin_design.h"
#include "content/runner/wardrobe.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/race/skin_references.h"

namespace content {
namespace {

using engine::Color;
using engine::Material;

std::vector<SkinDesign> Skins() {
  std::vector<SkinDesign> skins = EverydaySkins();
  for (const auto& group : {RareSkins(), TownSkins()}) skins.insert(skins.end(), group.begin(), group.end());
  return skins;
}

std::shared_ptr<Material> Suit(std::string name, Color color) {
  auto material = Material::Lit(std::move(name), color);
  material->SetFloat("_Gloss", .22f);
  return material;
}

std::shared_ptr<Material> Print(std::string name, std::shared_ptr<engine::Texture> picture) {
  auto material = Material::Lit(std::move(name));
  // Blending lets the suit show through wherever the picture is clear.
  material->blend = engine::Blend::Alpha;
  material->SetTexture("_MainTex", std::move(picture));
  return material;
}

std::shared_ptr<engine::Texture> FaceOf(const SkinDesign& design) {
  // Only the function's pointer is taken into the lambda, not a reference to the design, which may
  // be a caller's local. BodyOf does the same.
  auto face = engine::PaintTexture(design.id, Face::kPixels, [paint = design.face](engine::Picture& picture) {
    Face features(picture);
    paint(features);
  });
  face->mipmaps = true;
  return face;
}

/// In the order of `Fabric`.
std::vector<std::shared_ptr<Material>> MaterialsOf(const SkinDesign& design) {
  // A mesh part finds its material by position, so a swap here would dress parts in the wrong one.
  // The tag starts as the first in the catalogue, which must therefore not be empty.
  return {Suit("BC1", design.main), Suit("BC2", design.second), Suit("Trim", engine::kWhite),
          Print("Face", FaceOf(design)), Print("Tag", TagPicture(TagIds().front())->texture)};
}

/// A little off the beat, and differently for each figure, so that a crowd does not move as one.
float OwnTempo(const engine::SceneObject& figure) {
  constexpr float kGoldenRatio = .618034f;
  // Multiples of the golden ratio spread neighbouring slots well apart: slot 0 plays at .96 of the
  // speed, slot 1 at about 1.009 and slot 2 at about .979.
  return std::lerp(.96f, 1.04f, glm::fract(static_cast<float>(figure.identity().slot) * kGoldenRatio));
}

std::shared_ptr<engine::Mesh> BodyOf(const SkinDesign& design) {
  return engine::ModelMesh(design.id, [model = design.model](engine::MeshBuilder& builder) {
    Tailor tailor(builder);
    model(tailor);
  });
}

void BuildSkin(const SkinDesign& design, engine::SceneObject& root) {
  const auto joints = AddSkeleton(root);
  auto mesh = BodyOf(design);
  // The models measure height from the ground, but the root's origin is kOriginHeight above it, so
  // the mesh is lowered by that much.
  auto& renderer = root.AddChild("Mesh", engine::kUp * -kOriginHeight).Add<engine::SkinnedMeshRenderer>(mesh);
  renderer.materials = MaterialsOf(design);
  renderer.SetBones(joints);

  auto& animator = root.Add<engine::Animator>(RunnerGraph());
  animator.cosmetic = true;
  animator.speed = OwnTempo(root);

  auto& references = root.Add<game::SkinReferences>();
  // The joints come in the order of `Joint`, which lets its values serve as indices.
  references._leftHand = joints[static_cast<int>(Joint::LeftHand)];
  references._rightHand = joints[static_cast<int>(Joint::RightHand)];
  references._skinnedMeshRenderer = renderer;
}

}  // namespace

std::vector<std::string_view> SkinIds() { return IdsOf(Skins()); }

bool PrepareSkin(std::string_view id) {
  const SkinDesign design = DesignOf(Skins(), id);
  const bool face = FaceOf(design)->Prepare();
  // The body is asked first, with the face's answer already in hand. The other way round, a true
  // for the face would skip the body.
  return BodyOf(design)->Prepare() || face;
}

bool LetGoOfSkin(std::string_view id) {
  // Looked up rather than made, so that one never prepared stays unmade. Besides these, the assets hold two
  // of each, what made it and what it made: any other holder is a figure that wears it.
  constexpr long kUnworn = 3;
  const auto face = engine::Resources::Load<engine::Texture>(id);
  const auto body = engine::Resources::Load<engine::Mesh>(id);
  const bool faceWent = face && face.use_count() == kUnworn && face->LetGo();
  // Each is judged by itself, so one may go while the other stays, and the answer is true if
  // either went. A fourth holder, such as a figure's renderer, is enough to keep it.
  return (body && body.use_count() == kUnworn && body->LetGo()) || faceWent;
}

engine::Template SkinTemplate(std::string_view id) {
  // The design is copied into the template, so it does not depend on the list it was found in.
  return {std::string(id), std::bind_front(BuildSkin, DesignOf(Skins(), id))};
}

std::shared_ptr<Material> BotMaterial1() {
  return engine::Resources::Cached("Runner/Bot1", [] { return Suit("Bot 1", Color::Hex(0x7f8fd6)); });
}

std::shared_ptr<Material> BotMaterial2() {
  return engine::Resources::Cached("Runner/Bot2", [] { return Suit("Bot 2", Color::Hex(0x4d5799)); });
}

}  // namespace content
