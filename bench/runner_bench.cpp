#include <benchmark/benchmark.h>

#include "content/runner/wardrobe.h"
#include "engine/animation/animator.h"
#include "engine/host/scripted_run.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"

namespace content {
namespace {

/// A frame of eleven runners between two paces, with their bones posed or, as without drawing, left alone.
void ElevenRunnersAnimating(benchmark::State& state, bool posed) {
  engine::ScriptedRun run;
  run.StartEngine();
  for (int i = 0; i < 11; ++i) {
    auto& animator =
        engine::Scenes::ActiveRoot().Instantiate(SkinTemplate(SkinIds()[i])).Require<engine::Animator>();
    animator.cosmetic = !posed;
    animator.SetFloat("Move", .5f);
  }
  for (auto _ : state) run.RunFrames();
}
BENCHMARK_CAPTURE(ElevenRunnersAnimating, unposed, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ElevenRunnersAnimating, posed, true)->Unit(benchmark::kMicrosecond);

/// What the first sight of all 57 items costs: every mesh modelled and every picture painted.
void MakingTheWardrobe(benchmark::State& state) {
  engine::ScriptedRun run;
  for (auto _ : state) {
    run.StartEngine();
    for (std::string_view id : SkinIds()) {
      const auto* skin =
          engine::Scenes::ActiveRoot().Instantiate(SkinTemplate(id)).GetInChildren<engine::MeshRenderer>();
      skin->mesh->data();
      for (const auto& material : skin->materials) {
        if (const auto picture = material->GetTexture("_MainTex")) picture->bitmap();
      }
    }
    for (std::string_view id : TrailIds()) TrailPicture(id)->texture->bitmap();
    for (std::string_view id : TagIds()) TagPicture(id)->texture->bitmap();
  }
}
BENCHMARK(MakingTheWardrobe)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace content
