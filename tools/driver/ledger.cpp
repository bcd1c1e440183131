/*
 * Checks that a player's holdings change only in ways that the game's rules can explain. Store
 * texts, from a save or from the live preferences, are parsed into Holdings; CheckStep compares
 * two of them and has Explanation search for grants, purchases and opened chests that add up to
 * the difference. StoreJournal writes the store down during a run, first whole and then as
 * differences. AuditSave replays such a journal step by step, then looks for the place in it where
 * the save on disk was left. Findings are thrown as std::runtime_error.
 */
#include "tools/driver/ledger.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "foundation/cache/data_cache.h"
#include "sdk/core/account/user.h"
#include "sdk/core/money/currency.h"
#include "sdk/progression/achievements/model/achievement.h"
#include "sdk/progression/achievements/model/achievements_catalogue.h"
#include "sdk/progression/chests/chest_slots.h"
#include "sdk/progression/daily_rewards/daily_reward_controller.h"
#include "sdk/shop/shop_catalogue.h"
#include "sdk/shop/shop_product.h"
#include "tools/driver/soundness.h"

namespace driver {
namespace {

using Velkor::JSONNode;
using Velkor::Services::DevTools::Cache::DataCache;
using Velkor::Services::MetaGame::Shop::CURRENCY;
using Velkor::Services::MetaGame::Shop::CURRENCY_METHODS;
using Velkor::Services::MetaGame::Shop::ShopProduct;
using Amounts = std::map<std::string, std::int64_t>;

/// The profile's key: the local player's, as this edition has no other.
const std::string kProfileKey = std::string(sdk::User::CACHE_KEY) + "LOCAL";
const std::string kCoins = CURRENCY_METHODS::GetString(CURRENCY::COINS);
const std::string kPremium = CURRENCY_METHODS::GetString(CURRENCY::PREMIUM);
/// The testers' buttons that put money in a wallet, and that put it in or take it out, with nothing bought.
constexpr std::string_view kEarn = "\"Earn\"";
constexpr std::string_view kWalletModifier = "\"Add\"";
constexpr std::int64_t kFullWallet = std::numeric_limits<int>::max();

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

/// An entry's records, as the data cache keeps them; none when the store lacks it.
std::vector<JSONNode> Records(const StoreTexts& store, const std::string& key) {
  // A missing entry is normal, as on a fresh save, and gives no records. An entry that is there
  // but has no "data" array throws, so that a damaged store is not mistaken for an empty one.
  const auto text = store.find(key);
  if (text == store.end()) return {};
  const JSONNode entry = JSONNode::Parse(text->second);
  if (!entry.IsObject() || !entry["data"].IsArray()) Fail(fmt::format("The entry {} has no records", key));
  return entry["data"].Children();
}

std::string ProductKey(const JSONNode& json) {
  return json["category_id"].ToText() + "/" + json["product_id"].ToText();
}

// A currency is listed whenever the record names it, even at a price of 0, so an empty map means
// that the product has no price at all.
Amounts Prices(const JSONNode& json) {
  Amounts prices;
  for (const std::string& currency : {kCoins, kPremium, CURRENCY_METHODS::GetString(CURRENCY::SOFT)}) {
    if (json["prices"].Has(currency)) prices[currency] = json["prices"][currency].ToLong();
  }
  return prices;
}

// Reduces the probabilities to what is possible: a weight above 0 may come up, any other may not.
// Level weights of 0, 70 and 30 give the levels 1 and 2. Each element is one draw, and its
// alternatives share those levels.
Holdings::ChestKind ReadChestKind(const JSONNode& chest) {
  Holdings::ChestKind kind{.prices = Prices(chest)};
  for (const JSONNode& element : chest["probabilities"].Children()) {
    std::vector<int> levels;
    const std::vector<JSONNode> weights = element["level"].Children();
    for (std::size_t level = 0; level < weights.size(); ++level) {
      if (weights[level].ToInt() > 0) levels.push_back(static_cast<int>(level));
    }
    std::vector<Holdings::Draw> alternatives;
    for (const JSONNode& item : element["type"].Children()) {
      if (item["probability"].ToInt() <= 0) continue;
      alternatives.push_back({item["category_id"].ToText(), item["quantity"].ToInt(), levels});
    }
    kind.draws.push_back(std::move(alternatives));
  }
  return kind;
}

void ReadCatalogue(const StoreTexts& store, Holdings& holdings) {
  for (const JSONNode& catalogue :
       Records(store, Velkor::Services::MetaGame::Shop::ShopCatalogue::CACHE_KEY)) {
    for (const JSONNode& category : catalogue.AsObject().Children()) {
      for (const JSONNode& product : category["products"].Children()) {
        // What a refused copy is worth is the shop's to say, by the level.
        ShopProduct record;
        record.Level = static_cast<ShopProduct::LEVELS>(product["level"].ToInt());
        holdings.products[ProductKey(product)] = {
            .category = product["category_id"].ToText(),
            .level = product["level"].ToInt(),
            .compensation = record.CompensationFor(1),
            .count = product["quantity"].ToLong(),
            .prices = Prices(product),
            .buyable = category["buyable"].ToBool() && !product["notBuyable"].ToBool(),
            .multiOwnership = category["multiOwnership"].ToBool()};
        if (product.Has("probabilities")) holdings.chestKinds[ProductKey(product)] = ReadChestKind(product);
      }
    }
  }
}

void ReadProgression(const StoreTexts& store, Holdings& holdings) {
  using Velkor::Services::MetaGame::DailyRewards::DailyRewardController;
  for (const JSONNode& day : Records(store, DailyRewardController::CACHE_KEY)) {
    holdings.days.push_back({{ProductKey(day), day["quantity"].ToInt()}, day["state"].ToText() == "claimed"});
  }
  for (const JSONNode& checkIn : Records(store, DailyRewardController::CHECK_IN_CACHE_KEY))
    holdings.shouldRestore = checkIn["should_restore"].ToBool();

  using Velkor::Services::MetaGame::Achievements::Model::Achievement;
  using Velkor::Services::MetaGame::Achievements::Model::AchievementsCatalogue;
  for (const JSONNode& id : Records(store, AchievementsCatalogue::KEYS_CACHE_KEY)) {
    for (const JSONNode& achievement : Records(store, Achievement::CACHE_KEY_PREFIX + id.ToText())) {
      for (const JSONNode& threshold : achievement["thresholds"].Children()) {
        const JSONNode ticket = threshold["actionToken"]["action_id"];
        if (ticket)
          holdings.tickets[ticket.ToText()] = {ProductKey(threshold["prize"]),
                                               threshold["prize"]["quantity"].ToInt()};
      }
    }
  }
}

/// Looks for whole operations that take `before` to `after`: each branch tries one explanation of what is
/// left, and the search succeeds when nothing is.
class Explanation {
 public:
  // Turns the two states into what remains to be explained. Arrivals and money are after less
  // before: 2 copies growing to 5 leave 3 arrived and 2 held, and 500 coins falling to 380 leave
  // -120. Both states are kept by reference, so they must outlive this object.
  Explanation(const Holdings& before, const Holdings& after, const std::vector<std::string>& events)
      : _before(before), _after(after) {
    // A product new to the catalogue comes with the counts of the package's, which nobody paid for.
    for (const auto& [key, product] : after.products) {
      const auto old = before.products.find(key);
      _arrived[key] = old == before.products.end() ? 0 : product.count - old->second.count;
      _held[key] = product.count - _arrived[key];
    }
    // A wallet that is gone counts as emptied.
    for (const auto& [currency, amount] : before.wallets) _money[currency] = -amount;
    for (const auto& [currency, amount] : after.wallets) _money[currency] += amount;
    // Events are matched by their ending, the button's quotes included, so what comes before the
    // name does not matter.
    const auto tapped = [&](std::string_view button) {
      return std::ranges::any_of(events, [&](const std::string& event) { return event.ends_with(button); });
    };
    _testerDebited = tapped(kWalletModifier);
    _testerCredited = _testerDebited || tapped(kEarn);
    // A broken series mended is paid for with no goods.
    _restored = before.shouldRestore && !after.shouldRestore;
    for (const auto& [id, kind] : before.slots) {
      if (!after.slots.contains(id)) _opened.push_back(kind);
    }
    for (const auto& [ticket, prize] : before.tickets) {
      if (!after.tickets.contains(ticket)) _prizes.push_back(prize);
    }
    // Days pair up by position. When the lists differ in length, the days beyond the shorter one
    // are not compared.
    const std::size_t days = std::min(before.days.size(), after.days.size());
    for (std::size_t day = 0; day < days; ++day) {
      if (after.days[day].claimed && !before.days[day].claimed) _claimed.push_back(after.days[day].reward);
    }
  }

  /// Empty when an explanation was found; else what the closest one could not account for.
  std::string Find() {
    // No operation tried here takes a product away, so a count that fell ends the matter before
    // the search starts.
    for (const auto& [key, count] : _arrived) {
      if (count < 0) return fmt::format("{} of {} went missing", -count, key);
    }
    // The search is a chain in which each stage calls the next: claimed days, opened slots,
    // tickets, purchases, chests opened at once, and Settle. Each stage undoes its changes when
    // the call returns, found or not, so Changes still shows the original difference afterwards.
    Days(0);
    return _found ? std::string()
                  : fmt::format("{}, in a step of {}", _unexplained, fmt::join(Changes(), ", "));
  }

 private:
  using Next = std::function<void()>;

  const Holdings::Product* ProductOf(const std::string& key) const {
    const auto product = _after.products.find(key);
    return product == _after.products.end() ? nullptr : &product->second;
  }

  /// A grant as the shop makes it: a product held once already, and not to be held twice, is refused, and
  /// compensated in coins when a chest granted it.
  void Grant(const Holdings::Grant& grant, bool compensated, const Next& next) {
    const Holdings::Product* product = ProductOf(grant.product);
    if (!product) return Unexplained(fmt::format("{} is no product of the catalogue", grant.product));
    // A refused copy leaves the arrivals alone. When a chest gave it and it is worth 50, 50 coins
    // are taken out of the change still to be explained and noted in _credits. Both are put back
    // once the rest of the search returns.
    if (!product->multiOwnership && _held[grant.product] + grant.quantity > 1) {
      const std::int64_t compensation = compensated ? grant.quantity * product->compensation : 0;
      _money[kCoins] -= compensation;
      _credits[kCoins] += compensation;
      next();
      _credits[kCoins] -= compensation;
      _money[kCoins] += compensation;
      return;
    }
    if (_arrived[grant.product] < grant.quantity)
      return Unexplained(fmt::format("{} {} of {} were granted and never came", grant.quantity,
                                     grant.quantity == 1 ? "copy" : "copies", grant.product));
    _arrived[grant.product] -= grant.quantity;
    // Counting the copy as held makes a second grant of the same product in this step a refused
    // one, when it may be held only once.
    _held[grant.product] += grant.quantity;
    next();
    _held[grant.product] -= grant.quantity;
    _arrived[grant.product] += grant.quantity;
  }

  void Days(std::size_t index) {
    if (index == _claimed.size()) return Slots(0);
    Grant(_claimed[index], false, [&] { Days(index + 1); });
  }

  /// Each chest that left the slots was opened, for nothing or for at most its price in the shop.
  void Slots(std::size_t index) {
    if (index == _opened.size()) return Prizes(0);
    const auto kind = _before.chestKinds.find(_opened[index]);
    if (kind == _before.chestKinds.end())
      return Unexplained(_opened[index] + " is no chest of the catalogue");
    const auto premium = kind->second.prices.find(kPremium);
    const std::int64_t most = premium == kind->second.prices.end() ? 0 : premium->second;
    // What an opening really cost is not known, only the most it may have been. Settle accepts a
    // premium loss up to the sum: chests priced at 30 and 80 allow for 110.
    _slotPremium += most;
    Open(kind->second, 0, [&] { Slots(index + 1); });
    _slotPremium -= most;
  }

  // Takes one draw after another and tries each product that fits an alternative's category and
  // one of its levels, going on to the next draw with that grant in place. The branches multiply
  // with the draws, so the check of _found matters: it ends the loops once a combination has
  // worked.
  void Open(const Holdings::ChestKind& kind, std::size_t draw, const Next& next) {
    if (draw == kind.draws.size()) return next();
    for (const Holdings::Draw& alternative : kind.draws[draw]) {
      for (const auto& [key, product] : _after.products) {
        if (_found) return;
        if (product.category != alternative.category ||
            std::ranges::find(alternative.levels, product.level) == alternative.levels.end())
          continue;
        Grant({key, alternative.quantity}, true, [&] { Open(kind, draw + 1, next); });
      }
    }
  }

  /// A prize whose ticket went was claimed, unless the ticket went with a lower value.
  void Prizes(std::size_t index) {
    if (index == _prizes.size()) return Purchases(_arrived.begin());
    // Tried as claimed first, then as lapsed, so three tickets gone can mean eight combinations.
    Grant(_prizes[index], false, [&] { Prizes(index + 1); });
    if (!_found) Prizes(index + 1);
  }

  /// What arrived of a product on sale was bought, a copy at a time, in any of its currencies.
  void Purchases(std::map<std::string, std::int64_t>::iterator product) {
    // Products not on sale are passed over with their count as it is. Unless a chest opened at
    // once accounts for them, Settle turns the branch down.
    while (product != _arrived.end() && (product->second == 0 || !ProductOf(product->first)->buyable))
      ++product;
    if (product == _arrived.end()) return Chests(_before.chestKinds.begin());
    const Holdings::Product& onSale = *ProductOf(product->first);
    if (onSale.prices.empty()) return Unexplained(product->first + " arrived, and has no price");
    for (const auto& [currency, price] : onSale.prices) {
      if (_found) return;
      // A payment is added back to the change: at a price of 120, a change of -120 becomes 0. Each
      // call settles one copy and the next starts at the same product, so two copies may be paid
      // for in different currencies.
      _money[currency] += price;
      ++_payments[currency];
      --product->second;
      Purchases(product);
      ++product->second;
      --_payments[currency];
      _money[currency] -= price;
    }
  }

  /// Chests bought and opened at once, which leave no trace in the slots.
  void Chests(std::map<std::string, Holdings::ChestKind>::const_iterator kind) {
    // Settles first, so that an explanation without a further chest wins before one is guessed at.
    Settle();
    constexpr int kMostAtOnce = 4;
    // The cap keeps the search finite: chests whose draws are all refused use up no arrivals, and
    // could be added without end.
    if (_found || _atOnce == kMostAtOnce) return;
    for (; kind != _before.chestKinds.end(); ++kind) {
      for (const auto& [currency, price] : kind->second.prices) {
        if (_found || price <= 0) continue;
        _money[currency] += price;
        ++_payments[currency];
        ++_atOnce;
        // Passes on the current kind and not the first, so a set of chests is tried in one order
        // only, while the same kind may still come twice.
        Open(kind->second, 0, [&] { Chests(kind); });
        --_atOnce;
        --_payments[currency];
        _money[currency] -= price;
      }
    }
  }

  void Settle() {
    for (const auto& [key, count] : _arrived) {
      if (count != 0)
        return Unexplained(fmt::format("{} of {} arrived, neither bought nor granted", count, key));
    }
    // Money left over in a currency that this branch paid in means that it paid too much: 100
    // coins lost against a chest of 250 leave +150, and the branch fails. With no payment tried,
    // the same +150 passes as earnings.
    for (const auto& [currency, change] : _money) {
      // Money that comes with nothing paid is no loss; a tap anywhere may have earned it.
      if (change == 0 || (change > 0 && (_testerCredited || _payments[currency] == 0))) continue;
      if (change < 0 && _testerDebited) continue;
      // A full wallet takes no more: what it was credited beyond an int is not kept.
      const auto balance = _after.wallets.find(currency);
      // Say the wallet stood 200 below its limit and the refused copies were worth 500: the change
      // is 200 less 500, so -300, which passes because 300 is within the 500 credited.
      if (change < 0 && balance != _after.wallets.end() && balance->second == kFullWallet &&
          -change <= _credits[currency])
        continue;
      if (change < 0 && currency == kPremium && change + _slotPremium >= 0) continue;
      // The price of mending a series is not among the holdings, so a loss of any size passes in
      // such a step.
      if (change < 0 && _restored) continue;
      return Unexplained(change < 0 ? fmt::format("{} {} left with nothing for it", -change, currency)
                                    : fmt::format("{} {} came from nowhere", change, currency));
    }
    _found = true;
  }

  /// What the step changed, for the message of one that does not balance.
  std::vector<std::string> Changes() const {
    std::vector<std::string> changes;
    for (const auto& [currency, change] : _money) {
      if (change != 0) changes.push_back(fmt::format("{:+} {}", change, currency));
    }
    for (const auto& [key, count] : _arrived) {
      if (count != 0) changes.push_back(fmt::format("{:+} {}", count, key));
    }
    for (const std::string& kind : _opened) changes.push_back(kind + " gone from the slots");
    for (const Holdings::Grant& day : _claimed) changes.push_back("a day of " + day.product + " claimed");
    for (const Holdings::Grant& prize : _prizes) changes.push_back("a ticket for " + prize.product + " gone");
    return changes;
  }

  // Keeps the first reason given. Branches that fail later do not replace it.
  void Unexplained(std::string what) {
    if (_unexplained.empty()) _unexplained = std::move(what);
  }

  const Holdings& _before;
  const Holdings& _after;
  // Copies that came in this step and are not yet accounted for. A branch succeeds only when each
  // count is 0.
  std::map<std::string, std::int64_t> _arrived;
  // Copies held at this point of the branch, which decide whether the next grant is refused.
  std::map<std::string, std::int64_t> _held;
  // The change of each wallet still to be explained, negative for money that left.
  Amounts _money;
  /// What the grants being tried credit to each wallet.
  Amounts _credits;
  /// How many of the payments being tried are in each currency.
  std::map<std::string, int> _payments;
  bool _testerCredited = false;
  bool _testerDebited = false;
  bool _restored = false;
  std::vector<std::string> _opened;
  std::vector<Holdings::Grant> _prizes;
  std::vector<Holdings::Grant> _claimed;
  std::int64_t _slotPremium = 0;
  int _atOnce = 0;
  bool _found = false;
  std::string _unexplained;
};

void CheckBounds(const Holdings& holdings) {
  for (const auto& [currency, amount] : holdings.wallets) {
    if (amount < 0) Fail(fmt::format("The wallet of {} holds {}", currency, amount));
  }
  for (const auto& [key, product] : holdings.products) {
    if (product.count < 0) Fail(fmt::format("{} is held {} times", key, product.count));
    if (product.count > 1 && !product.multiOwnership)
      Fail(fmt::format("{} is held {} times, and may be held once", key, product.count));
  }
}

struct Line {
  StoreTexts store;
  std::vector<std::string> events;
};

std::vector<Line> ReadJournal(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) Fail("There is no journal at " + path.string());
  std::vector<Line> lines;
  StoreTexts store;
  for (std::string text; std::getline(file, text);) {
    // A kill may cut the last line short.
    const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
    if (line.is_discarded()) break;
    for (const auto& [key, value] : line["changed"].items()) store[key] = value.get<std::string>();
    for (const auto& key : line["removed"]) store.erase(key.get<std::string>());
    lines.push_back({store, line["events"].get<std::vector<std::string>>()});
  }
  return lines;
}

/// The data cache's entries, and its list of them.
StoreTexts CacheEntries(const std::function<std::optional<std::string>(const std::string&)>& text) {
  // The list of keys is the way in: without it the store is empty, and a listed key that has no
  // text is left out. The save on disk and the live preferences are both read through this
  // function, so that their texts can be compared.
  StoreTexts store;
  const auto keys = text(DataCache::KEY_FOR_KEYS);
  if (!keys) return store;
  store[DataCache::KEY_FOR_KEYS] = *keys;
  for (const std::string& key : JSONNode::Parse(*keys).ToTexts()) {
    if (auto entry = text(key)) store[key] = std::move(*entry);
  }
  return store;
}

std::string JournalLine(const std::vector<std::string>& events, const StoreTexts& last,
                        const StoreTexts& store) {
  nlohmann::json line{
      {"events", events}, {"changed", nlohmann::json::object()}, {"removed", nlohmann::json::array()}};
  // Going from a = 1, b = 2 to a = 1, c = 3 writes c as changed and b as removed, and says nothing
  // of a.
  for (const auto& [key, text] : store) {
    const auto old = last.find(key);
    if (old == last.end() || old->second != text) line["changed"][key] = text;
  }
  for (const auto& [key, text] : last) {
    if (!store.contains(key)) line["removed"].push_back(key);
  }
  // An indent of -1 keeps the JSON on one line, which ReadJournal relies on. The replace handler
  // puts a substitute for invalid UTF-8, where dump would otherwise throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace

Holdings Holdings::Read(const StoreTexts& store) {
  Holdings holdings;
  for (const JSONNode& profile : Records(store, kProfileKey)) {
    for (const CURRENCY currency : {CURRENCY::COINS, CURRENCY::PREMIUM, CURRENCY::SOFT}) {
      const std::string key = CURRENCY_METHODS::GetString(currency);
      holdings.wallets[key] = profile[key].ToLong();
    }
  }
  ReadCatalogue(store, holdings);
  for (const JSONNode& slots : Records(store, Velkor::Services::MetaGame::Chest::ChestSlots::CACHE_KEY)) {
    for (const JSONNode& chest : slots["user_chests"].Children())
      holdings.slots[chest["user_category_product_ownership_id"].ToText()] = ProductKey(chest);
  }
  ReadProgression(store, holdings);
  return holdings;
}

StoreTexts Holdings::ReadSave(const std::filesystem::path& folder) {
  StoreTexts store;
  for (const auto& [key, value] : engine::SaveFile(folder).Read()) {
    if (const auto* text = std::get_if<engine::StoredText>(&value)) store[key] = text->str();
  }
  // A file that the engine could not read it has set aside.
  CheckStore(folder, false);
  return store;
}

bool Holdings::SameAs(const Holdings& other) const {
  // Products held 0 times are left out, so a catalogue that merely gains products nobody owns is
  // no change. Prices and levels are not compared either.
  const auto counts = [](const Holdings& holdings) {
    std::map<std::string, std::int64_t> counts;
    for (const auto& [key, product] : holdings.products) {
      if (product.count != 0) counts[key] = product.count;
    }
    return counts;
  };
  const auto claims = [](const Holdings& holdings) {
    std::vector<bool> claimed;
    for (const Day& day : holdings.days) claimed.push_back(day.claimed);
    return claimed;
  };
  const auto tickets = [](const Holdings& holdings) {
    std::set<std::string> ids;
    for (const auto& [id, prize] : holdings.tickets) ids.insert(id);
    return ids;
  };
  return wallets == other.wallets && counts(*this) == counts(other) && slots == other.slots &&
         claims(*this) == claims(other) && shouldRestore == other.shouldRestore &&
         tickets(*this) == tickets(other);
}

StoreJournal::StoreJournal(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const StoreTexts saved = Holdings::ReadSave(folder);
  _last = CacheEntries([&](const std::string& key) -> std::optional<std::string> {
    const auto text = saved.find(key);
    return text == saved.end() ? std::nullopt : std::optional(text->second);
  });
  // The first line arrives whole or not at all, so that a journal always says what its run began on.
  const std::filesystem::path draft = path.string() + ".new";
  // The stream is a temporary and closes at the end of this statement, so the draft is written out
  // before the rename puts it in the journal's place. An older journal at that path is replaced.
  std::ofstream(draft, std::ios::trunc) << JournalLine({}, {}, _last);
  std::filesystem::rename(draft, path);
  _file.open(path, std::ios::app);
  if (!_file) Fail("The journal cannot be written at " + path.string());
}

void StoreJournal::Record(const std::vector<std::string>& events) {
  // Events gather while the store stays the same, so the next line written names what was done
  // since the last one, a tester's tap included.
  _events.insert(_events.end(), events.begin(), events.end());
  StoreTexts store = CacheEntries([](const std::string& key) { return engine::Preferences::GetText(key); });
  if (store == _last) return;
  // Flushed at once, so that a kill costs at most the line being written.
  _file << JournalLine(_events, _last, store) << std::flush;
  _last = std::move(store);
  _events.clear();
}

void CheckStep(const Holdings& before, const Holdings& after, const std::vector<std::string>& events) {
  CheckBounds(after);
  if (before.SameAs(after)) return;
  const std::string unexplained = Explanation(before, after, events).Find();
  if (!unexplained.empty()) Fail(unexplained);
}

void AuditSave(const std::filesystem::path& folder, const std::filesystem::path& journal) {
  const Holdings left = Holdings::Read(Holdings::ReadSave(folder));
  CheckBounds(left);

  const std::vector<Line> lines = ReadJournal(journal);
  if (lines.empty()) Fail("The journal does not say what the run began on");
  std::vector<Holdings> states{Holdings::Read(lines.front().store)};
  // Each entry holds the events that led to the state of the same index. State 0 is what the run
  // began on and has none.
  std::vector<std::vector<std::string>> events{{}};
  // Ids of chests that have left the slots. One that shows up again would be a chest that could be
  // opened twice.
  std::set<std::string> gone;
  for (const Line& line : std::span(lines).subspan(1)) {
    states.push_back(Holdings::Read(line.store));
    events.push_back(line.events);
    // Taken only after the push_back above, which may move the elements and leave earlier
    // references dangling.
    const Holdings& before = states[states.size() - 2];
    const Holdings& after = states.back();
    for (const auto& [id, kind] : after.slots) {
      if (gone.contains(id))
        Fail(fmt::format("At line {} of the journal, a chest came back: {}", states.size() - 1, id));
    }
    for (const auto& [id, kind] : before.slots) {
      if (!after.slots.contains(id)) gone.insert(id);
    }
    try {
      CheckStep(before, after, line.events);
    } catch (const std::runtime_error& fault) {
      Fail(fmt::format("At line {} of the journal, after {}: {}", states.size() - 1,
                       fmt::join(line.events, ", "), fault.what()));
    }
  }

  if (std::ranges::any_of(states, [&](const Holdings& state) { return state.SameAs(left); })) return;
  // The save may hold a frame between two of the states that the journal saw.
  std::string closest;
  for (std::size_t state = 0; state < states.size(); ++state) {
    try {
      // Tries the save as a halfway point: it must follow from this state, and the next state must
      // follow from it, both with the events that led to the next. After the last state only the
      // first half applies, with no events, so no tester's tap can account for a loss there.
      CheckStep(states[state], left,
                state + 1 < states.size() ? events[state + 1] : std::vector<std::string>());
      if (state + 1 < states.size()) CheckStep(left, states[state + 1], events[state + 1]);
      return;
    } catch (const std::runtime_error& fault) {
      closest = fault.what();
    }
  }
  Fail("The save is none of the states that the run went through, nor between two of them: " + closest);
}

}  // namespace driver
