#include <benchmark/benchmark.h>

#include "engine/host/scripted_run.h"
#include "foundation/cache/data_cache.h"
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

/// Waits for the catalogue, running the frames that its file takes to come.
void Load(engine::ScriptedRun& run, benchmark::State& state) {
  const auto catalogue = ShopSDK::GetCatalogue();
  while (catalogue.pending()) run.RunFrames();
  if (catalogue.rejected()) state.SkipWithError(catalogue.error().message().c_str());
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
    Load(run, state);
  }
}
BENCHMARK(ShopCatalogueFromFile)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

/// A later run: the stored catalogue read from the preferences, once a run.
void ShopCatalogueFromCache(benchmark::State& state) {
  engine::ScriptedRun run;
  ShopPackage package(run, static_cast<int>(state.range(0)));
  Load(run, state);
  ShopSDK::GetCatalogue().Then(
      [](const std::shared_ptr<ShopCatalogue>& catalogue) { catalogue->Save(false); });
  run.RunFrames();
  for (auto _ : state) {
    state.PauseTiming();
    Velkor::DataCache::ClearLists();
    state.ResumeTiming();
    Load(run, state);
  }
}
BENCHMARK(ShopCatalogueFromCache)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

/// One change of the player's, saved: the whole catalogue is written to the store.
void ShopCatalogueSave(benchmark::State& state) {
  engine::ScriptedRun run;
  ShopPackage package(run, static_cast<int>(state.range(0)));
  Load(run, state);
  const auto catalogue = ShopSDK::GetCatalogue().value();
  for (auto _ : state) {
    ++catalogue->Catalogue.ValueAt(0)->Products.ValueAt(0)->Quantity;
    catalogue->Save(false);
  }
}
BENCHMARK(ShopCatalogueSave)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
