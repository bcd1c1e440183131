/*
 * Measures the drawing of a synthetic street, with and without sun shadows, apart from any game
 * logic. `BuildStreet` fills the active scene with a camera, a sun, sky, fog, boxes and skinned
 * runners, and the benchmark then times frames of that fixed scene. The engine has to be started
 * first, since the street hangs from the active scene's root.
 */
#include <benchmark/benchmark.h>

#include "engine/host/scripted_run.h"
#include "engine/render/builders/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr int kBoxes = 300;
constexpr int kRunners = 11;
constexpr int kBones = 12;

// The size goes into the transform's scale, so the "box" model is the same whatever size is asked
// for.
MeshRenderer& AddBox(SceneObject& root, Vec3 centre, Vec3 size) {
  SceneObject& box = root.AddChild("Box", centre);
  box.transform().SetLocalScale(size);
  return box.Add<MeshRenderer>(ModelMesh("box", [](MeshBuilder& mesh) { mesh.Box({}, Vec3(1)); }));
}

/// A stack of capsules with about as many triangles as a runner has.
void AddRunner(SceneObject& root, Vec3 position) {
  // Lays the joints in three columns and four rows, relying on whole-number division: bone 7 gives
  // (0, 2 * 1.5 + 1, 0) * 0.25 = (0, 1, 0). Bones and capsules both take their places from here,
  // so each capsule starts at its own bone.
  const auto jointOf = [](int bone) { return Vec3(bone % 3 - 1, bone / 3 * 1.5f + 1, 0) * 0.25f; };
  SceneObject& runner = root.AddChild("Runner", position);
  std::vector<Ref<SceneObject>> bones;
  for (int bone = 0; bone < kBones; ++bone) bones.emplace_back(runner.AddChild("Bone", jointOf(bone)));
  const auto mesh = ModelMesh("runner", [jointOf](MeshBuilder& m) {
    for (int bone = 0; bone < kBones; ++bone)
      m.Bone(bone).Capsule(jointOf(bone), jointOf(bone) + kUp * 0.3f, 0.12f);
  });
  runner.Add<SkinnedMeshRenderer>(mesh).SetBones(bones);
}

void BuildStreet(SceneObject& root, bool shadows) {
  root.AddChild("Camera", {0, 4, -7}).Add<Camera>().transform().LookAt({0, 1, 5});
  Light& sun = root.AddChild("Sun").Add<Light>();
  sun.transform().SetRotation(FromEuler({50, 40, 0}));
  sun.shadows = shadows;
  root.Add<Sky>();
  Fog::Current().enabled = true;

  // Declared as the game declares its roofs and its city, so that the pixels they hide are not shaded.
  MeshRenderer& ground = AddBox(root, {0, -1, 20}, {12, 2, 60});
  ground.receivesShadows = true;
  ground.role = Renderer::Role::Floor;
  // A fixed seed, so that runs are compared on the same street.
  RandomGenerator random(1);
  // Starts at 1 because the ground is already one of the `kBoxes`, which leaves 299 towers,
  // alternating between the two sides.
  for (int i = 1; i < kBoxes; ++i) {
    const float side = i % 2 == 0 ? 1 : -1;
    AddBox(root, {side * random.Between(16, 90), -40, random.Between(30, 300)},
           {10, random.Between(60, 120), 10})
        .role = Renderer::Role::Backdrop;
  }
  // Staggers the runners over x from -2 to 3 and two units apart in depth: runner 4 stands at x =
  // 8 % 5 - 4 % 3 = 2, z = 8.
  for (int i = 0; i < kRunners; ++i) AddRunner(root, {i * 2 % 5 - i % 3, 0, i * 2});
}

void DrawBoxesAndRunners(benchmark::State& state) {
  ScriptedRun run;
  run.host().drawFrames = true;
  run.StartEngine();
  BuildStreet(Scenes::ActiveRoot(), state.range(0) != 0);
  // Run before the timed loop, so that work done only for the first picture stays out of the
  // result.
  run.RunFrames();
  for (auto _ : state) run.RunFrames();
}
BENCHMARK(DrawBoxesAndRunners)
    ->ArgName("shadows")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace engine
