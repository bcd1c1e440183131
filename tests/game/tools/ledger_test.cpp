/*
 * Tests the check that every change in a player's holdings is explained by whole operations, such
 * as a purchase, a chest or a claimed day. A table of steps changes a fixed shop and names the
 * fault expected, if any. A second part writes a save and a journal to a temporary folder and
 * audits one against the other: the journal's lines give the states the run went through, and the
 * save has to match one that a kill could have left.
 */
#include "tools/driver/ledger.h"

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace driver {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A hoodie on sale for 250 coins or 20 premium, a suit that is not, stacked spells, flags held once each,
/// and a chest that gives two spells or a flag and then one spell, for 6 premium.
Holdings Shop() {
  // The steps below rely on these exact numbers, so a change here can turn a balanced step into a
  // faulty one or the reverse.
  Holdings shop;
  shop.wallets = {{"coins", 1000}, {"premium_currency", 100}, {"soft_currency", 0}};
  shop.products["outfits/hoodie"] = {
      .category = "outfits", .prices = {{"coins", 250}, {"premium_currency", 20}}, .buyable = true};
  // A prize's, priced though not for sale.
  shop.products["outfits/suit"] = {.category = "outfits", .prices = {{"coins", 500}}};
  shop.products["spells/dash"] = {.category = "spells", .count = 3, .multiOwnership = true};
  shop.products["spells/magnet"] = {.category = "spells", .level = 1, .multiOwnership = true};
  // Already held, so a chest that draws it pays the compensation of 50 coins instead. The crown
  // below is not held and can still arrive as a flag.
  shop.products["flags/comet"] = {.category = "flags", .level = 1, .compensation = 50, .count = 1};
  shop.products["flags/crown"] = {.category = "flags", .level = 2, .compensation = 300};
  // Each inner list is one draw, and its entries are the alternatives: a category, a number and
  // the levels allowed. The second draw allows only level 0, so spells/dash is in every chest. Two
  // spells and then one can make 3 dashes, but not 3 magnets.
  shop.chestKinds["chests/wooden"] = {
      .prices = {{"premium_currency", 6}},
      .draws = {{{"spells", 2, {0, 1}}, {"flags", 1, {1, 2}}}, {{"spells", 1, {0}}}}};
  // A chest already in a slot, which can be claimed without paying its price again.
  shop.slots["a1"] = "chests/wooden";
  // Two days, both unclaimed: one hoodie on the first, two dashes on the second.
  shop.days = {{{"outfits/hoodie", 1}, false}, {{"spells/dash", 2}, false}};
  shop.tickets["won_1"] = {"spells/magnet", 1};
  return shop;
}

// The change is a plain function pointer, so the lambdas in the table cannot capture anything and
// work only on the holdings they are given.
struct Step {
  const char* what;
  void (*change)(Holdings&);
  std::vector<std::string> events;
  /// Empty for a step that balances.
  const char* fault;
};

// Most operations appear both whole and broken: the money without the goods, the goods without the
// money, or too much of either. The events are what the run was doing at the time; they excuse a
// credit or a tester's debit that no purchase explains.
const Step kSteps[] = {
    {"a purchase in coins",
     [](Holdings& h) { h.wallets["coins"] -= 250, h.products["outfits/hoodie"].count = 1; },
     {},
     ""},
    {"a purchase in premium",
     [](Holdings& h) { h.wallets["premium_currency"] -= 20, h.products["outfits/hoodie"].count = 1; },
     {},
     ""},
    {"money paid without its goods", [](Holdings& h) { h.wallets["coins"] -= 250; }, {}, "250 coins left"},
    {"goods without their money",
     [](Holdings& h) { h.products["outfits/hoodie"].count = 1; },
     {},
     "came from nowhere"},
    {"a purchase at the wrong price",
     [](Holdings& h) { h.wallets["coins"] -= 200, h.products["outfits/hoodie"].count = 1; },
     {},
     "came from nowhere"},
    {"a purchase of what is not for sale",
     [](Holdings& h) { h.wallets["coins"] -= 500, h.products["outfits/suit"].count = 1; },
     {},
     "outfits/suit"},
    {"a tester's debit", [](Holdings& h) { h.wallets["coins"] -= 100; }, {"aim at \"Add\""}, ""},
    {"an earning", [](Holdings& h) { h.wallets["premium_currency"] += 100; }, {"aim at \"Earn\""}, ""},
    {"an earning that took money",
     [](Holdings& h) { h.wallets["premium_currency"] += 100, h.wallets["coins"] -= 10; },
     {"aim at \"Earn\""},
     "10 coins left"},
    {"a chest bought and opened at once",
     [](Holdings& h) { h.wallets["premium_currency"] -= 6, h.products["spells/dash"].count += 3; },
     {},
     ""},
    {"a chest at once whose flag was held already, compensated",
     [](Holdings& h) {
       // The first draw gives the comet, which is held already and becomes 50 coins; the second
       // gives one dash. Together with the 6 premium paid this is one whole chest.
       h.wallets["premium_currency"] -= 6, h.wallets["coins"] += 50, h.products["spells/dash"].count += 1;
     },
     {},
     ""},
    {"a chest paid for and never opened",
     [](Holdings& h) { h.wallets["premium_currency"] -= 6; },
     {},
     "left"},
    {"a chest of the slots claimed",
     [](Holdings& h) { h.slots.clear(), h.products["spells/dash"].count += 3; },
     {},
     ""},
    {"a chest of the slots opened for premium",
     [](Holdings& h) {
       // Here the chest is already in the slot and 4 premium go towards opening it. The first draw
       // gives the crown, which is new and so comes as a flag without compensation, and the second
       // gives one dash.
       h.slots.clear(), h.wallets["premium_currency"] -= 4, h.products["flags/crown"].count = 1;
       h.products["spells/dash"].count += 1;
     },
     {},
     ""},
    {"a chest's content granted and the chest kept",
     [](Holdings& h) { h.products["spells/dash"].count += 3; },
     {},
     "dash"},
    {"a chest gone without its content", [](Holdings& h) { h.slots.clear(); }, {}, "never came"},
    {"a chest that gives what it cannot",
     [](Holdings& h) { h.slots.clear(), h.products["spells/magnet"].count += 3; },
     {},
     "spells/"},
    {"a chest put in the slots", [](Holdings& h) { h.slots["b2"] = "chests/wooden"; }, {}, ""},
    {"a day claimed",
     [](Holdings& h) { h.days[1].claimed = true, h.products["spells/dash"].count += 2; },
     {},
     ""},
    {"a day claimed twice over",
     [](Holdings& h) { h.days[1].claimed = true, h.products["spells/dash"].count += 4; },
     {},
     "dash"},
    {"a day claimed without its reward", [](Holdings& h) { h.days[1].claimed = true; }, {}, "never came"},
    {"a prize claimed",
     [](Holdings& h) { h.tickets.clear(), h.products["spells/magnet"].count = 1; },
     {},
     ""},
    {"a prize without its ticket going",
     [](Holdings& h) { h.products["spells/magnet"].count = 1; },
     {},
     "magnet"},
    {"goods lost", [](Holdings& h) { h.products["spells/dash"].count = 1; }, {}, "went missing"},
    {"the wallets lost", [](Holdings& h) { h.wallets.clear(); }, {}, "left with nothing"},
    {"a wallet below zero", [](Holdings& h) { h.wallets["soft_currency"] = -1; }, {}, "holds -1"},
    {"a flag held twice", [](Holdings& h) { h.products["flags/comet"].count = 2; }, {}, "may be held once"},
};

TEST(Ledger, AStepBalancesOnlyThroughWholeOperations) {
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.what);
    // Built anew for each step, so that no change carries over into the next.
    Holdings after = Shop();
    step.change(after);
    // Looks at the first character, because comparing the pointers would not compare the texts.
    if (*step.fault == '\0') {
      EXPECT_NO_THROW(CheckStep(Shop(), after, step.events));
    } else {
      EXPECT_THAT([&] { CheckStep(Shop(), after, step.events); },
                  ThrowsMessage<std::runtime_error>(HasSubstr(step.fault)));
    }
  }
}

TEST(Ledger, AFullWalletKeepsWhatItCanOfACompensation) {
  Holdings before = Shop();
  // Leaves room for 10 more coins, while the comet in the chest is worth 50. Only the 10 that fit
  // can arrive, and the step still has to balance.
  before.wallets["coins"] = std::numeric_limits<int>::max() - 10;
  Holdings after = before;
  after.wallets["premium_currency"] -= 6, after.products["spells/dash"].count += 1;
  after.wallets["coins"] = std::numeric_limits<int>::max();
  EXPECT_NO_THROW(CheckStep(before, after, {}));
  // A wallet short of full keeps all of it.
  after.wallets["coins"] -= 1;
  // One coin less means that 9 of the 50 arrived although there was room for 10, so the full
  // wallet no longer explains the loss.
  EXPECT_THAT([&] { CheckStep(before, after, {}); }, ThrowsMessage<std::runtime_error>(HasSubstr("coins")));
}

/// A store of one wallet and the slots, as the data cache writes it.
StoreTexts Store(int premium, const std::string& chests) {
  // The values are JSON texts inside a JSON object, and key_for_keys lists the other two keys.
  // With no chests the last one reads {"data":[{"user_chests":[]}]}.
  return {
      {"key_for_keys", R"(["UserAccount_LOCAL","MY_CHESTS"])"},
      {"UserAccount_LOCAL", fmt::format(R"({{"data":[{{"id":"LOCAL","premium_currency":{}}}]}})", premium)},
      {"MY_CHESTS", fmt::format(R"({{"data":[{{"user_chests":[{}]}}]}})", chests)}};
}

// One journal entry, carrying the whole store as changed and nothing as removed. dump() without an
// indent puts it on a single line, which the journal needs, as line breaks separate its entries.
std::string Line(const StoreTexts& changed, const std::vector<std::string>& events) {
  return nlohmann::json{{"events", events}, {"changed", changed}, {"removed", nlohmann::json::array()}}
      .dump();
}

TEST(Ledger, ASaveIsProvenByTheStepsOfItsJournal) {
  const engine::TemporaryFolder folder;
  const auto journal = folder.path() / "journal";
  // Overwrites the current file, so each case below replaces the save of the one before.
  const auto save = [&](const StoreTexts& store) {
    engine::WriteFile(folder.path() / "preferences.json", nlohmann::json(store).dump());
  };
  const std::string chest =
      R"({"category_id":"chests","product_id":"wooden","user_category_product_ownership_id":"a1"})";
  // Three whole entries take the run from 0 premium to 100 and then to a chest in the slots. The
  // fourth breaks off in the middle, as when the process dies while writing.
  engine::WriteFile(journal, Line(Store(0, ""), {}) + "\n" + Line(Store(100, ""), {"aim at \"Earn\""}) +
                                 "\n" + Line(Store(100, chest), {"aim at \"Unlock\""}) + "\n" +
                                 R"({"events":["cut sh)");

  // What the run went through, a kill cutting its journal short included.
  save(Store(100, chest));
  EXPECT_NO_THROW(AuditSave(folder.path(), journal));
  // Money gone that the run never spent.
  save(Store(60, chest));
  EXPECT_THAT([&] { AuditSave(folder.path(), journal); },
              ThrowsMessage<std::runtime_error>(HasSubstr("none of the states")));
  // A kill between the two renames of a write leaves the previous file alone, which the next start reads.
  std::filesystem::rename(folder.path() / "preferences.json", folder.path() / "preferences.previous.json");
  // The previous file still holds 60 premium, so the refusal shows that it is read when the
  // current one is gone.
  EXPECT_THAT([&] { AuditSave(folder.path(), journal); },
              ThrowsMessage<std::runtime_error>(HasSubstr("none of the states")));
  // This is the state of the second entry, before the chest came. As the previous file it is a
  // state the run went through, so it passes.
  save(Store(100, ""));
  std::filesystem::rename(folder.path() / "preferences.json", folder.path() / "preferences.previous.json");
  EXPECT_NO_THROW(AuditSave(folder.path(), journal));
  // A save that does not read back whole.
  engine::WriteFile(folder.path() / "preferences.json", R"({"UserAccount_LOCAL":)");
  // The previous file still holds a good state, but a broken current file is reported and not
  // passed over in its favour.
  EXPECT_THAT([&] { AuditSave(folder.path(), journal); },
              ThrowsMessage<std::runtime_error>(HasSubstr("unreadable")));
}

}  // namespace
}  // namespace driver
