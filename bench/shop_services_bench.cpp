/*
 * Times the main thread over frames that save one small setting, and over four operations on a
 * generated shop. The shop benchmarks hand their operation to Operate, which builds a ShopOfSize,
 * waits for its catalogue, fills the wallet and then runs the operation and one further frame for
 * each turn. Operations answer with promises, and the helper that waits for them keeps running
 * frames until they settle, so those frames are part of the measured time.
 */
#include <benchmark/benchmark.h>

#include "engine/host/scripted_run.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "sdk/core/account/account.h"
#include "sdk/shop/shop_controller.h"

namespace {

using Velkor::DataCache;
using Velkor::JSONArray;
using Velkor::JSONObject;
using Velkor::Services::MetaGame::Shop::CURRENCY;
using Velkor::Services::MetaGame::Shop::ShopCatalogue;
using Velkor::Services::MetaGame::Shop::ShopController;
using Velkor::Services::MetaGame::Shop::ShopProduct;
using Velkor::Services::MetaGame::Shop::ShopSDK;

/// What the main thread spends on a frame that saves one small change, beside twenty texts of so many
/// megabytes in all. The disk is written on the writer's thread, which this leaves out.
void FrameSave(benchmark::State& state) {
  constexpr int kTexts = 20;
  engine::ScriptedRun run;
  run.StartEngine();
  // The division is in whole bytes: 1 MB gives twenty texts of 52,428 characters, and 16 MB gives
  // twenty of 838,860.
  const std::string text(state.range(0) * (1 << 20) / kTexts, 'x');
  for (int i = 0; i < kTexts; ++i) engine::Preferences::SetText(fmt::format("text{}", i), text);
  // The texts are saved before the loop, so the timed turns set nothing but the counter.
  engine::Preferences::Save();
  run.RunFrames();
  int count = 0;
  for (auto _ : state) {
    // The number grows on each turn, so a save never stores the value that is already there.
    engine::Preferences::SetInt("count", ++count);
    engine::Preferences::Save();
    run.RunFrames();
  }
}
BENCHMARK(FrameSave)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

/// The SDK offline, over a package whose shop holds so many products, in ten categories of skins and
/// boosts. The player owns one of every skin.
class ShopOfSize : public engine::ScriptedRun {
 public:
  // The order matters: the parts are copied out of the host's present assets, the generated
  // catalogue is written into the copy, and only then is the host pointed at the copy and the
  // engine started.
  explicit ShopOfSize(int products) {
    for (const char* part : {"settings.json", "streaming"}) {
      std::filesystem::copy(host().assets / part, _package.path() / part,
                            std::filesystem::copy_options::recursive);
    }
    JSONObject catalogue;
    for (int category = 0; category < 10; ++category) {
      const bool skins = category % 2 == 0;
      // Even categories are skins and odd ones boosts, from "skins0" and "boosts1" up to "skins8"
      // and "boosts9". The benchmarks below name these ids directly.
      const std::string id = fmt::format("{}{}", skins ? "skins" : "boosts", category);
      const JSONArray listed;
      // With 100 products each category holds "p0" to "p9". The ids repeat in every category, so a
      // product is known by its category and id together. The benchmarks ask for "p7", so a
      // category needs at least eight products.
      for (int product = 0; product < products / 10; ++product) {
        listed.Add(JSONObject{{"category_id", id},
                              {"product_id", fmt::format("p{}", product)},
                              {"name", fmt::format("Product {}", product)},
                              {"level", product % 4},
                              {"order", product},
                              {"released", true},
                              {"quantity", skins ? 1 : 0},
                              {"prices", JSONObject{{"coins", 10}, {"soft_currency", 2}}},
                              {"tags", JSONArray::Of({"run"})}});
      }
      catalogue.Set(id, JSONObject{{"category_id", id},
                                   {"buyable", true},
                                   {"multiOwnership", !skins},
                                   {"multiActivations", skins ? 3 : 1},
                                   {"products", listed}});
    }
    engine::WriteFile(_package.path() / "streaming" / ShopCatalogue::FILE_PATH,
                      JSONArray::Of({catalogue}).ToString());
    host().assets = _package.path();
    StartEngine();
  }

  // A promise that has already settled costs no frame; one that nothing settles would keep this
  // looping for ever.
  template <class T>
  T Await(const Velkor::Promise<T>& promise) {
    while (promise.pending()) RunFrames();
    return promise.value();
  }
  std::shared_ptr<ShopProduct> Product(const std::string& category, int product) {
    return Await(ShopController::GetProduct(category, fmt::format("p{}", product)));
  }

 private:
  engine::TemporaryFolder _package;
};

void SizeOfShop(benchmark::internal::Benchmark* run) {
  run->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
}

/// One operation and the frame that saves it.
template <class Operation>
void Operate(benchmark::State& state, Operation operation) {
  ShopOfSize shop(static_cast<int>(state.range(0)));
  // Loading the catalogue is finished here, so that the loop does not count it.
  shop.Await(ShopController::GetCatalogue());
  // Buying takes 10 coins a turn, so a full wallet lasts for some 214 million turns.
  sdk::Account::GetMyLocalProfile()->SetWalletBalance(CURRENCY::COINS, std::numeric_limits<int>::max());
  shop.RunFrames();
  int turn = 0;
  for (auto _ : state) {
    // The turn is raised before the call, so the first operation sees 1, not 0.
    shop.Await(operation(shop, ++turn));
    shop.RunFrames();
  }
}

void ShopBuy(benchmark::State& state) {
  Operate(state, [](ShopOfSize& shop, int) {
    return ShopController::Buy(shop.Product("boosts1", 7), CURRENCY::COINS, 1);
  });
}
void ShopUnlock(benchmark::State& state) {
  // The ids are passed as they are, so unlike the other three operations this one has no separate
  // product lookup in its time.
  Operate(state, [](ShopOfSize&, int) {
    return ShopController::UnlockShopProduct("boosts3", "p7", 1, CURRENCY::NONE);
  });
}
void ShopActivate(benchmark::State& state) {
  Operate(state, [](ShopOfSize& shop, int turn) {
    // Turns alternate between "p1" and "p0", so that no turn activates the product that the turn
    // before it did.
    return ShopController::ActivateProduct(shop.Product("skins0", turn % 2));
  });
}
void ShopUse(benchmark::State& state) {
  Operate(state, [](ShopOfSize& shop, int turn) {
    const auto boost = shop.Product("boosts5", 7);
    // The catalogue lists boosts with a quantity of 0. The first turn raises it far beyond what
    // the later turns, which use up one each, can spend.
    if (turn == 1) boost->Quantity = std::numeric_limits<int>::max();
    return ShopController::UseProduct(boost, 1);
  });
}
BENCHMARK(ShopBuy)->Apply(SizeOfShop);
BENCHMARK(ShopUnlock)->Apply(SizeOfShop);
BENCHMARK(ShopActivate)->Apply(SizeOfShop);
BENCHMARK(ShopUse)->Apply(SizeOfShop);

}  // namespace
