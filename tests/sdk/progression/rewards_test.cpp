/*
 * Gives reward tests a catalogue of their own, a wall clock they can set, and shortcuts to the
 * player's hats and balances. The constructor ships the catalogue before a test's body runs, so
 * the shop's first read there finds it. At changes the host's clock in place and may be called
 * again to move a test to another day. Hats are counted through the shop, balances through the
 * local profile.
 */
#include "tests/sdk/progression/rewards_test.h"

#include "sdk/core/account/account.h"
#include "sdk/shop/shop_category.h"
#include "sdk/shop/shop_sdk.h"

namespace {

namespace chrono = std::chrono;
using Velkor::Services::MetaGame::Shop::CURRENCY;

/// Each draw of the chest "wooden" can give one product only: a cap, then two crowns. The "cursed" chest's
/// second draw names a category that the shop lacks. A badge is held once at the most.
constexpr std::string_view kCatalogue = R"([{
  "badges": {"category_id": "badges", "is_complete": true, "products": [
    {"category_id": "badges", "product_id": "star", "level": 0}]},
  "hats": {"category_id": "hats", "multiOwnership": true, "is_complete": true, "products": [
    {"category_id": "hats", "product_id": "cap", "level": 0},
    {"category_id": "hats", "product_id": "crown", "level": 1}]},
  "chests": {"category_id": "chests", "multiOwnership": true, "is_complete": true, "products": [
    {"category_id": "chests", "product_id": "wooden", "name": "Wooden", "activationTime": 3600000,
     "prices": {"soft_currency": 100, "premium_currency": 50},
     "probabilities": [{"type": [{"category_id": "hats", "quantity": 1, "probability": 1}], "level": [1]},
                       {"type": [{"category_id": "hats", "quantity": 2, "probability": 4}], "level": [0, 1]}]},
    {"category_id": "chests", "product_id": "cursed", "name": "Cursed", "activationTime": 60000,
     "prices": {"soft_currency": 10},
     "probabilities": [{"type": [{"category_id": "hats", "quantity": 1, "probability": 1}], "level": [1]},
                       {"type": [{"category_id": "ghosts", "quantity": 1, "probability": 1}], "level": [1]}]}]}
}])";

}  // namespace

RewardsTest::RewardsTest() { Ship("shop_catalogue.json", kCatalogue); }

void RewardsTest::At(int day, chrono::minutes time, chrono::hours offset) {
  using namespace std::chrono_literals;
  // Local time minus the offset is UTC. Day 4 at 14:00 with an offset of two hours gives 12:00
  // UTC, that is 1709553600 seconds. Both host values must change together, or the local time
  // would be off by the old offset.
  const auto local = chrono::local_days(2024y / 3 / day) + time;
  host().localOffsetMilliseconds = chrono::milliseconds(offset).count();
  host().utcSeconds = static_cast<double>((local.time_since_epoch() - offset) / 1s);
}

int RewardsTest::Owned(const std::string& hat) {
  const auto catalogue = Await(Velkor::Services::MetaGame::Shop::ShopSDK::GetCatalogue());
  // Find returns a null pointer for a hat that the catalogue lacks, which counts as 0. A catalogue
  // without "hats" makes at() throw.
  const auto* product = catalogue->Catalogue.at("hats")->Products.Find(hat);
  return product ? (*product)->Quantity : 0;
}

// Balances come straight from the profile, with nothing to await, unlike Owned.
int RewardsTest::Coins() { return sdk::Account::GetMyLocalProfile()->WalletOf(CURRENCY::COINS).Amount; }
int RewardsTest::Premium() { return sdk::Account::GetMyLocalProfile()->WalletOf(CURRENCY::PREMIUM).Amount; }
void RewardsTest::Give(CURRENCY currency, int amount) {
  sdk::Account::GetMyLocalProfile()->SetWalletBalance(currency, amount);
}
