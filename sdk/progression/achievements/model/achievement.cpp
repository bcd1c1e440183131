/*
 * Holds an achievement's value and thresholds, and works out what a change of value earns from
 * positions in the threshold list, which must be in rising order. A change passes through
 * ValueAfter, CrossedThresholds and GrantableAmong, the last of which asks the shop about each
 * prize. Init fills a record from JSON and Update merges another record into it; both hand their
 * thresholds to Adopt, which links them back to their owner. A record must be owned by a
 * shared_ptr, because Save and Adopt obtain pointers to it from itself.
 */
#include "sdk/progression/achievements/model/achievement.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "foundation/cache/data_cache.h"
#include "foundation/core/hullan_log.h"
#include "sdk/shop/shop_product.h"

namespace Velkor::Services::MetaGame::Achievements::Model {
namespace {

using foundation::HullanLog;
using foundation::LogSource;
namespace Records = Tools::Extensions::JSONExtensions;

/// How many leading thresholds `value` reaches.
std::size_t ReachedBy(const Achievement::ThresholdList& thresholds, int value) {
  // Stops at the first threshold above the value, hence the need for rising order. With thresholds
  // 5, 10 and 20, the value 10 gives 2, 4 gives 0 and 25 gives 3.
  const auto above =
      std::ranges::find_if(thresholds, [value](const auto& t) { return t->ThresholdValue > value; });
  return static_cast<std::size_t>(above - thresholds.begin());
}

}  // namespace

std::shared_ptr<Achievement> Achievement::Create(const JSONObject& json, const std::string& id,
                                                 bool sortThresholds) {
  auto achievement = std::make_shared<Achievement>();
  // Init runs on the finished shared_ptr, not in a constructor, because the weak pointer that
  // Adopt takes would be empty before that.
  achievement->Init(json, id, sortThresholds);
  return achievement;
}

// A threshold that holds a ticket counts as next even when it is already passed. At 12 with
// thresholds 5, 10 and 20, the answer is 20, but a ticket on 5 makes it 5. Once all are passed the
// last one is answered; null means that there are no thresholds.
Achievement::Threshold Achievement::GetNextThreshold() const {
  const auto next = std::ranges::find_if(Thresholds, [this](const Threshold& t) {
    return t->HasActionToken() || t->ThresholdValue > UserValue;
  });
  if (next != Thresholds.end()) return *next;
  return Thresholds.empty() ? nullptr : Thresholds.back();
}

Achievement::ThresholdList Achievement::GetUnlockedThresholds() const {
  ThresholdList unlocked;
  std::ranges::copy_if(Thresholds, std::back_inserter(unlocked), [this](const Threshold& t) {
    // A ticket unlocks its threshold even when the local value has not reached it.
    return t->HasActionToken() || t->ThresholdValue <= UserValue;
  });
  return unlocked;
}

void Achievement::RegisterActionToken(const std::string& actionId, const std::string& actionToken,
                                      int thresholdIndex) {
  // The negative test has to precede the cast below, which would turn -1 into a huge index.
  if (thresholdIndex < 0 || thresholdIndex >= static_cast<int>(Thresholds.size())) {
    HullanLog::Log(LogSource::Achievements, "Got action token for a threshold that does not exist : " +
                                                std::to_string(thresholdIndex));
    return;
  }
  Thresholds[static_cast<std::size_t>(thresholdIndex)]->RegisterActionToken(actionId, actionToken);
}

void Achievement::Save(bool isAdmin) const {
  // The prefix keeps the back office's record and the player's record of one id apart in the
  // cache.
  const std::string key = (isAdmin ? ADMIN_CACHE_KEY_PREFIX : CACHE_KEY_PREFIX) + Id;
  // The cache holds this very record, so that later reads of the run see its changes.
  DataCache::CacheOne(key, std::const_pointer_cast<Achievement>(shared_from_this()));
}

int Achievement::ValueAfter(int achievementValue, bool isIncrement) const {
  if (!isIncrement) return achievementValue;
  // Added in 64 bits and then clamped, since an int sum could overflow: 2147483000 plus 1000 gives
  // 2147483647.
  const std::int64_t sum = std::int64_t{UserValue} + achievementValue;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A threshold equal to `from` is left out and one equal to `to` is included. With thresholds 5, 10
// and 20, going from 5 to 10 crosses only 10, or both 5 and 10 from scratch.
Achievement::ThresholdList Achievement::CrossedThresholds(int from, int to, bool claimFromScratch) const {
  const std::size_t first = claimFromScratch ? 0 : ReachedBy(Thresholds, from);
  const std::size_t last = ReachedBy(Thresholds, to);
  // A value that stays or falls crosses nothing; without this test the range below could run
  // backwards.
  if (first >= last) return {};
  return {Thresholds.begin() + static_cast<std::ptrdiff_t>(first),
          Thresholds.begin() + static_cast<std::ptrdiff_t>(last)};
}

// Keeps the order of the candidates and changes no record. Lookups and checks are built in step
// with `withPrize`, so position i of each result belongs to its threshold i.
Promise<Achievement::ThresholdList> Achievement::GrantableAmong(const ThresholdList& candidates) {
  ThresholdList withPrize;
  std::ranges::copy_if(candidates, std::back_inserter(withPrize),
                       [](const Threshold& t) { return t->Prize != nullptr; });
  std::vector<Promise<std::shared_ptr<Shop::ShopProduct>>> lookups;
  for (const Threshold& t : withPrize) lookups.push_back(t->Prize->GetShopProduct(false));
  return engine::All(lookups)
      .Then([withPrize](const std::vector<std::shared_ptr<Shop::ShopProduct>>& products) {
        std::vector<Promise<bool>> checks;
        for (std::size_t i = 0; i < products.size(); ++i) {
          const auto& prize = *withPrize[i]->Prize;
          // A product that is missing rejects the whole answer, whereas a quantity that may not be
          // added only drops its own threshold.
          if (!products[i])
            throw std::runtime_error("The shop has no " + prize.CategoryId + "/" + prize.ProductId);
          checks.push_back(products[i]->CheckAuthorizedToAddQuantity(prize.Quantity));
        }
        return engine::All(checks);
      })
      .Then([withPrize](const std::vector<bool>& allowed) {
        ThresholdList grantable;
        for (std::size_t i = 0; i < allowed.size(); ++i) {
          if (allowed[i]) grantable.push_back(withPrize[i]);
        }
        return grantable;
      });
}

Promise<Achievement::ThresholdList> Achievement::UpdateUserValueAndGetThresholds(int achievementValue,
                                                                                 bool isIncrement,
                                                                                 bool claimFromScratch) {
  const int newValue = ValueAfter(achievementValue, isIncrement);
  // Must come before the write below, or the new value would be compared with itself and cross
  // nothing.
  const ThresholdList crossed = CrossedThresholds(UserValue, newValue, claimFromScratch);
  // Written before the shop is asked, so the value stands whatever the check answers.
  UserValue = newValue;
  return GrantableAmong(crossed);
}

Promise<bool> Achievement::UpdateUserValueAndCheckReward(int achievementValue, bool isIncrement) {
  return UpdateUserValueAndGetThresholds(achievementValue, isIncrement, false)
      .Then([](const ThresholdList& due) { return !due.empty(); });
}

void Achievement::Init(const JSONObject& json, const std::string& id, bool sortThresholds) {
  if (!json) return;
  // An id given by the caller wins over the one in the JSON.
  if (!id.empty()) {
    Id = id;
  } else if (json.Has("id")) {
    Id = json["id"].ToText();
  }
  if (json.Has("name")) Name = json["name"].ToText();
  if (json.Has("description")) Description = json["description"].ToText();
  if (json.Has("user_value")) UserValue = json["user_value"].ToInt();
  // Without the field, the thresholds already held stay as they are.
  if (!json.Has("thresholds")) return;
  ThresholdList thresholds;
  for (const JSONNode& element : json["thresholds"].AsArray()) {
    thresholds.push_back(Records::ConvertInto<AchievementThreshold>(element.AsObject()));
  }
  if (sortThresholds) {
    // A stable sort keeps thresholds that compare equal in the order of the JSON, and Update pairs
    // thresholds of one value by that order.
    std::ranges::stable_sort(thresholds,
                             [](const Threshold& a, const Threshold& b) { return a->CompareTo(*b) < 0; });
  }
  Adopt(std::move(thresholds));
}

// Uses the keys that Init reads, so that a record written out can be read back.
JSONObject Achievement::ToJSON() const {
  return {{"id", Id},
          {"name", Name},
          {"description", Description},
          {"user_value", UserValue},
          {"thresholds", Records::ConvertIntoJSONArray(Thresholds)}};
}

bool Achievement::Update(const JSONBasedClass& other, bool keepUserData) {
  const auto* source = dynamic_cast<const Achievement*>(&other);
  if (!source) return false;
  bool copied = false;
  for (auto text : {&Achievement::Id, &Achievement::Name, &Achievement::Description}) {
    // An empty text in the source is skipped, so it cannot blank one held here.
    if ((source->*text).empty()) continue;
    this->*text = source->*text;
    copied = true;
  }
  if (!keepUserData) {
    UserValue = source->UserValue;
    copied = true;
    // Takes the source's own threshold objects, not copies, and Adopt then links them to this
    // record.
    Adopt(source->Thresholds);
    return copied;
  }
  // Whether a threshold's ticket is held is the player's as much as the value is: a ticket that was claimed
  // must not come back from the shipped file, nor one that the backend gave be lost to it. A threshold that
  // this record did not have takes the ticket it comes with. Thresholds of one value pair up in their order,
  // each held one with one incoming one. A held threshold stays the same object, so that a claim under way
  // that holds it takes its ticket from the merged record.
  ThresholdList merged;
  // Marks the held thresholds already matched. With two held at 10 and three incoming at 10, the
  // first two pair up in order and the third comes in as new.
  std::vector<bool> paired(Thresholds.size(), false);
  for (const Threshold& incoming : source->Thresholds) {
    Threshold threshold;
    for (std::size_t i = 0; i < Thresholds.size(); ++i) {
      if (paired[i] || Thresholds[i]->ThresholdValue != incoming->ThresholdValue) continue;
      paired[i] = true;
      threshold = Thresholds[i];
      break;
    }
    if (!threshold) {
      merged.push_back(std::make_shared<AchievementThreshold>(*incoming));
      continue;
    }
    // Set aside because the assignment that follows overwrites every field, the ticket included.
    std::string actionId = std::move(threshold->ActionId);
    std::string actionToken = std::move(threshold->ActionToken);
    *threshold = *incoming;
    threshold->RegisterActionToken(std::move(actionId), std::move(actionToken));
    merged.push_back(std::move(threshold));
  }
  // A held threshold that nothing incoming matched is not in the merged list, and drops out here.
  Adopt(std::move(merged));
  return copied;
}

void Achievement::Adopt(ThresholdList thresholds) {
  Thresholds = std::move(thresholds);
  // The link back is weak, since a strong one would form a cycle with the list and keep the record
  // alive.
  const std::weak_ptr<Achievement> self = weak_from_this();
  for (const Threshold& t : Thresholds) t->Achievement = self;
}

}  // namespace Velkor::Services::MetaGame::Achievements::Model
