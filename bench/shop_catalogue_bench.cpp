#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/host/scripted_run.h"
#include "foundation/cache/data_cache.h"
#include "foundation/tasks/background_work.h"
#include "sdk/shop/shop_sdk.h"

namespace {

using Velkor::Services::MetaGame::Shop::ShopCatalogue;
using Velkor::Services::MetaGame::Shop::ShopSDK;

/// The stored form of a catalogue of so many products, in ten categories, each product with prices, tags and
/// a typed field, as a shop of skins would have them.
std::string CatalogueOf(int products) {
  constexpr int kCategories = 10;
  std::string categories;
  for (int c = 0; c < kCategories; ++c) {
    std::string list;
    for (int p = c; p < products; p += kCategories) {
      list += fmt::format(
          R"({}{{"category_id": "c{}", "product_id": "p{}", "name": "Product {}", "name_locale": "shop.p{}",)"
          R"( "icon_url": "https://media.example/p{}.png", "level": {}, "order": {}, "released": true,)"
          R"( "prices": {{"coins": {}, "premium_currency": {}}}, "tags": ["new", "t{}"], "color": "#{:06x}"}})",
          list.empty() ? "" : ",", c, p, p, p, p, p % 4, p, 10 * p, p % 50, p % 7,
          p * 2654435761u % 0xffffff);
    }
    categories += fmt::format(R"({}"c{}": {{"category_id": "c{}", "buyable": true, "multiActivations": 1,)"
                              R"( "fields": [{{"name": "color", "type": "S"}}], "products": [{}]}})",
                              categories.empty() ? "" : ",", c, c, list);
  }
  return "[{" + categories + "}]";
}

/// A package beside the shipped one whose shop has that many products.
class ShopPackage {
 public:
  explicit ShopPackage(engine::ScriptedRun& run, int products) {
    for (const char* part : {"settings.json", "streaming", "Hullan"}) {
      copy(run.host().assets / part, _folder.path() / part, std::filesystem::copy_options::recursive);
    }
    engine::WriteFile(_folder.path() / "streaming" / ShopCatalogue::FILE_PATH, CatalogueOf(products));
    run.host().assets = _folder.path();
    run.StartEngine();
  }

 private:
  engine::TemporaryFolder _folder;
};

/// The main thread's own time, in seconds: the time that it waits, for the renderer's threads or for the
/// machine, is not the catalogue's.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

/// Waits for the catalogue, and answers what the main thread spent on it: the call, and the frames that take
/// what the background thread made. The whole wait is counted apart, as "until_ready_ms".
double Load(engine::ScriptedRun& run, benchmark::State& state) {
  const auto asked = std::chrono::steady_clock::now();
  double spent = -ThreadSeconds();
  const auto catalogue = ShopSDK::GetCatalogue();
  spent += ThreadSeconds();
  while (catalogue.pending()) {
    Velkor::BackgroundWork::WaitUntilIdle();
    spent -= ThreadSeconds();
    run.RunFrames();
    spent += ThreadSeconds();
  }
  state.counters["until_ready_ms"] +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
  if (catalogue.rejected()) state.SkipWithError(catalogue.error().message().c_str());
  return spent;
}

/// Each load waits a frame or so for the background thread, which the time leaves out, so the benchmark would
/// otherwise run for minutes.
constexpr int kLoads = 300;

/// Per load, as the time is.
void Average(benchmark::State& state) {
  state.counters["until_ready_ms"] =
      benchmark::Counter(state.counters["until_ready_ms"], benchmark::Counter::kAvgIterations);
}

/// A first run: the player's catalogue read from the package's file, parsed and cached.
void ShopCatalogueFromFile(benchmark::State& state) {
  engine::ScriptedRun run;
  ShopPackage package(run, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    ShopSDK::Reset();
    run.RunFrames();
    state.ResumeTiming();
    state.SetIterationTime(Load(run, state));
  }
  Average(state);
}
BENCHMARK(ShopCatalogueFromFile)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(kLoads)
    ->Unit(benchmark::kMillisecond);

/// A later run: the stored catalogue read from the preferences, once a run.
void ShopCatalogueFromCache(benchmark::State& state) {
  engine::ScriptedRun run;
  ShopPackage package(run, static_cast<int>(state.range(0)));
  Load(run, state);
  state.counters.clear();
  ShopSDK::GetCatalogue().Then(
      [](const std::shared_ptr<ShopCatalogue>& catalogue) { catalogue->Save(false); });
  run.RunFrames();
  const std::string stored = Velkor::DataCache::GetData(ShopCatalogue::CACHE_KEY).value();
  for (auto _ : state) {
    // As in a new run, the catalogue of the last round is gone, and only the store holds it.
    state.PauseTiming();
    ShopSDK::Reset();
    run.RunFrames();
    Velkor::DataCache::StoreData(ShopCatalogue::CACHE_KEY, stored);
    state.ResumeTiming();
    state.SetIterationTime(Load(run, state));
  }
  Average(state);
}
BENCHMARK(ShopCatalogueFromCache)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(kLoads)
    ->Unit(benchmark::kMillisecond);

/// A product of the loaded catalogue, as each buy, unlock, activation and use finds it.
void ShopCatalogueFind(benchmark::State& state) {
  engine::ScriptedRun run;
  ShopPackage package(run, static_cast<int>(state.range(0)));
  Load(run, state);
  state.counters.clear();
  for (auto _ : state) {
    const auto product = ShopSDK::GetProduct("c0", "p0");
    if (!product.resolved() || !product.value()) state.SkipWithError("The product was not there at once");
  }
}
BENCHMARK(ShopCatalogueFind)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

/// One change of the player's, saved: the whole catalogue is written to the store.
void ShopCatalogueSave(benchmark::State& state) {
  engine::ScriptedRun run;
  ShopPackage package(run, static_cast<int>(state.range(0)));
  Load(run, state);
  state.counters.clear();
  const auto catalogue = ShopSDK::GetCatalogue().value();
  for (auto _ : state) {
    ++catalogue->Catalogue.ValueAt(0)->Products.ValueAt(0)->Quantity;
    catalogue->Save(false);
  }
}
BENCHMARK(ShopCatalogueSave)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
