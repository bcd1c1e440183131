#include <set>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/frame_times.h"
#include "engine/host/scripted_run.h"
#include "engine/ui/probe.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "kits/preview/renderer_3d_controller.h"
#include "tools/driver/game_driver.h"

namespace game {
namespace {

using Velkor::Tools::UI::Renderer3DController;

constexpr int kFirstStageWithShop = 2;
constexpr double kSettleSeconds = .35;

/// The real game at its menu, with every item unlocked so that every figure moves.
class ShopVisit : public engine::ScriptedRun {
 public:
  ShopVisit() {
    driver::GameDriver(*this).StartAt(kFirstStageWithShop);
    SubShopController::Instance().UnlockAllItems();
  }

  void TapAndSettle(std::string_view widget) {
    engine::ui::TapWidget(*this, widget);
    RunSeconds(kSettleSeconds);
  }
};

std::vector<Velkor::Tools::UI::RenderPtr> FilmedRenders() {
  std::vector<Velkor::Tools::UI::RenderPtr> filmed;
  for (const auto& studio : engine::Scenes::FindAll<Renderer3DController>()) {
    std::ranges::copy(studio->GetActiveRenderers(), std::back_inserter(filmed));
  }
  return filmed;
}

/// A whole drawn frame. The pages hold 9, 6 and 4 of the 19 figures, and the large preview is one more. The
/// shop is opened after a second at the menu, as a player would at the soonest. After the steady frames it
/// shows another tab, comes back and turns a page: the slowest frame of each is reported too.
void ShopFrame(benchmark::State& state, const char* tab, int page) {
  ShopVisit visit;
  visit.host().drawFrames = true;
  visit.RunSeconds(1);

  bench::FrameTimes frames;
  visit.TapAndSettle("ShopButton");
  visit.TapAndSettle(tab);
  for (int turned = 0; turned < page; ++turned) visit.Drag({450, 400}, {100, 400});
  visit.RunSeconds(1);
  frames.ReportWorst(state, "opening");

  for (auto _ : state) visit.RunFrames();
  frames.Report(state, "frame");
  state.counters["filmed"] = static_cast<double>(FilmedRenders().size());

  // A tab that is left lets its figures go, so coming back builds them again.
  visit.TapAndSettle(std::string_view(tab) == "Skins Tab" ? "Trails Tab" : "Skins Tab");
  visit.RunSeconds(1);
  frames.ReportWorst(state, "other_tab");
  visit.TapAndSettle(tab);
  visit.RunSeconds(1);
  frames.ReportWorst(state, "tab_back");
  visit.Drag({450, 400}, {100, 400});
  visit.RunSeconds(1);
  frames.ReportWorst(state, "page_turn");
}
void FiveSeconds(benchmark::internal::Benchmark* run) {
  run->Iterations(300)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}
BENCHMARK_CAPTURE(ShopFrame, nine_skins, "Skins Tab", 0)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(ShopFrame, four_skins, "Skins Tab", 2)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(ShopFrame, nine_trails, "Trails Tab", 0)->Apply(FiveSeconds);

/// Both counters are what has been added since the warm-up and is still there: the textures that the visits
/// made and kept, and the heap. The shop lets its textures go as it closes, so each visit makes its own.
void OpeningAndClosingTheShop(benchmark::State& state) {
  ShopVisit visit;
  std::set<std::weak_ptr<engine::RenderTexture>, std::owner_less<>> textures;
  const auto openAndClose = [&] {
    visit.TapAndSettle("ShopButton");
    for (const auto& render : FilmedRenders()) textures.insert(render->renderTexture);
    visit.host().drawFrames = true;
    visit.RunFrames();
    visit.host().drawFrames = false;
    visit.TapAndSettle("ShopScreen/Back");
    visit.host().log.clear();
  };
  const auto heapKilobytes = [] {
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024;
  };

  const auto liveTextures = [&] {
    return static_cast<double>(
        std::ranges::count_if(textures, [](const auto& texture) { return !texture.expired(); }));
  };
  for (int warmUp = 0; warmUp < 10; ++warmUp) openAndClose();
  const double texturesBefore = liveTextures();
  const double heapBefore = heapKilobytes();
  for (auto _ : state) openAndClose();
  state.counters["new_textures"] = liveTextures() - texturesBefore;
  state.counters["heap_growth_kB"] = heapKilobytes() - heapBefore;
}
BENCHMARK(OpeningAndClosingTheShop)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace game
