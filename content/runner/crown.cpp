/*
 * Models a golden crown and keeps it over the head of the skin worn beside it. The outer object is
 * placed afresh in each drawn frame by the behaviour, while the animator only touches the "Model"
 * child, so the two never write to the same transform. The skin has to hang beside the crown,
 * under the same parent, by the first drawn frame, when its hips are looked up and its height is
 * measured.
 */
#include "content/runner/effects.h"
#include "content/runner/figure/colours.h"
#include "content/runner/figure/skeleton.h"
#include "engine/animation/animator.h"
#include "engine/host/host.h"
#include "engine/render/builders/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/behaviour.h"
#include "game/race/skin_references.h"

namespace content {
namespace {

using namespace dye;
using engine::Clip;
using engine::Ease;
using engine::SceneObject;
using engine::Vec3;

/// Above the tallest part of a skin: its hair, its hat or its ears.
constexpr float kClearance = .1f;

/// Rises, ducks and leans with whichever skin is worn beside it, but stays on top through a somersault.
class KeepsAboveHead final : public engine::Behaviour {
  void OnAfterFrame() override {
    if (!engine::CurrentHost().drawing()) return;
    if (!_hips) MeasureSkin();
    const engine::Transform& hips = _hips->transform();
    // The sideways part of the hips' up axis. A somersault turns about x and leaves it at 0, so
    // the crown stays up; a lean of 30 degrees makes it .5 in size, which puts the crown .35 to
    // the side and .925 up, times the distance.
    const float lean = (hips.localRotation() * engine::kUp).x;
    transform().SetLocalPosition(hips.localPosition() +
                                 Vec3(.7f * lean, 1 - .3f * lean * lean, 0) * _hipsToCrown);
  }

  void MeasureSkin() {
    _hips = object().parent()->FindDescendant(PathOf(Joint::Hips));
    const auto& skin = *_hips->parent()->Require<game::SkinReferences>().GetSkinnedMeshRenderer();
    const engine::Bounds& figure = skin.mesh->bounds();
    // From the hips at rest, .8 up, to just above the mesh: a skin 1.7 tall gives 1.7 + .1 - .8 =
    // 1.
    _hipsToCrown = figure.centre.y + figure.extent.y + kClearance - RestPosition(Joint::Hips).y;
  }

  engine::Ref<SceneObject> _hips;
  float _hipsToCrown = 0;
};

void ModelCrown(engine::MeshBuilder& mesh) {
  constexpr int kPoints = 5;
  mesh.Paint(kGold).Glow(.35f).Sides(2 * kPoints);
  mesh.Lathe({}, {{.15f, 0}, {.18f, 0}, {.18f, 0}, {.235f, .25f}, {.235f, .25f}, {.15f, 0}});
  // Every other corner of the rim dips, which leaves the points.
  mesh.Reshape([](engine::Vertex& vertex) {
    // With ten corners 36 degrees apart, the cosine swings between 1 and -1 from one to the next.
    // Where it is -1, a rim corner drops from .25 to about .11 and draws in from .235 to about .2.
    if (std::cos(kPoints * std::atan2(vertex.position.z, vertex.position.x)) > 0) return;
    if (vertex.position.y > 0) vertex.position *= Vec3(.87f, .45f, .87f);
  });
  for (int point = 0; point < kPoints; ++point) {
    mesh.At({}, {0, 360.f * static_cast<float>(point) / kPoints, 0}).Sides(5);
    mesh.Paint(kLemon).Sphere({.235f, .26f, 0}, .035f);
    mesh.Paint(point % 2 ? kTeal : kRed).Sphere({.195f, .08f, 0}, .033f);
  }
}

}  // namespace

SceneObject& AddCrown(SceneObject& visual) {
  SceneObject& crown = visual.AddChild("Crown");
  crown.SetActive(false);
  crown.AddChild("Model").Add<engine::MeshRenderer>(engine::ModelMesh("Runner/Crown", ModelCrown));
  crown.Add<KeepsAboveHead>();
  // The layers animate different properties, so the crown can hover while it springs up. A loop
  // turns it by 216 degrees, three of the 72-degree steps between points, so its outline meets
  // itself when the clip starts over.
  const auto graph = engine::AnimatorGraph()
                         .State(Clip("Appear").Scale("Model", {{0, 0}, {.45f, 1, Ease::Spring}}))
                         .NewLayer()
                         .State(Clip("Hover")
                                    .Turn("Model", {{0, 0}, {2.4f, {0, 216}, Ease::Linear}})
                                    .Move("Model", {{0, 0}, {1.2f, {0, .06f}}, {2.4f, 0}})
                                    .Looping());
  crown.Add<engine::Animator>(graph, engine::TimeBase::Real).cosmetic = true;
  return crown;
}

}  // namespace content
