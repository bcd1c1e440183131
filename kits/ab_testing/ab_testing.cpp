/*
 * Decides which group of a test the player belongs to and remembers it in the data cache under a
 * key made from the test's name. A finished test is settled by its closing settings alone. A
 * running one uses the stored group if there is one, and otherwise assigns one, by fixed choice
 * for old users where the test asks for it or else by a weighted draw, then stores and reports it.
 * The configured lists are only read, so pointers handed out stay valid as long as those lists are
 * unchanged.
 */
#include "kits/ab_testing/ab_testing.h"

#include "engine/core/log.h"
#include "foundation/cache/data_cache.h"
#include "foundation/core/hullan_log.h"
#include "foundation/util/random/weighted_randomizer.h"
#include "sdk/core/account/user_data_infos.h"
#include "sdk/monetization/analytics/analytics_center.h"

namespace Velkor::Orvan::ABTesting {
namespace {

using foundation::HullanLog;
using foundation::LogSource;
using Group = ABTestingConfig::Group;

std::string NoGroupText(const std::string& abTestName) {
  return "Check if the probabilities are well informed for AB test " + abTestName;
}

void Store(const ABTestingConfig& test, const std::string& groupName) {
  DataCache::CacheValue(ABTesting::GetABDataCacheKey(test.ABTestName), groupName);
}

std::string GroupAfterTheEnd(const ABTestingConfig& test) {
  // A player who never got a group while the test ran has nothing stored and stays without one.
  if (test.finishedConfig.keepTheirGroups) return ABTesting::GetABGroupDataCache(test.ABTestName);
  // The setting counts from 1, so 2 means `groups[1]`, and 0 means that nothing was selected.
  const int index = test.finishedConfig.indexKeepedGroup - 1;
  if (index < 0) return {};
  if (index >= std::ssize(test.groups)) {
    HullanLog::LogWarning(
        fmt::format("Group index {} does not exist in AB testing {}", index, test.ABTestName));
    return {};
  }
  // Overwrites the group the player had during the test.
  Store(test, test.groups[index].groupName);
  return test.groups[index].groupName;
}

std::string GroupOfOldUsers(const ABTestingConfig& test) {
  const int index = test.indexOldUserGroup - 1;
  if (index < 0) return {};
  // Unlike the closing setting of a finished test, which only warns, a number past the end throws
  // here.
  if (index >= std::ssize(test.groups)) {
    throw std::out_of_range(
        fmt::format("Group index {} does not exist in AB test {}", index, test.ABTestName));
  }
  return test.groups[index].groupName;
}

std::string DrawGroup(const ABTestingConfig& test) {
  foundation::WeightedRandomizer<std::string> draw;
  for (const Group& group : test.groups) {
    // A negative weight is refused before it can distort the sum. The weights need not add up to
    // any given total.
    if (group.probability < 0)
      throw std::invalid_argument("A negative probability in AB test " + test.ABTestName);
    draw.Add(group.probability, group.groupName);
  }
  // Covers both a test without groups and one whose weights are all 0.
  if (draw.GetWeightsSum() == 0)
    throw std::logic_error("You need to add groups in your AB test : " + test.ABTestName);
  engine::RandomGenerator dice;
  return draw.RandomElement(&dice);
}

}  // namespace

std::string ABTesting::GetGroup(const std::string& abTestName) {
  const ABTestingConfig* test = FindTest(abTestName);
  if (!test) {
    HullanLog::Log(LogSource::ABTesting, "No AB test with name : " + abTestName);
    return {};
  }
  // Matters only while no group is stored: a player assigned in the first session keeps that group
  // later.
  const bool oldUser = !sdk::UserDataInfos::Instance().IsFirstSession;
  // Leaves before the analytics event and the segment call, so a finished test triggers neither.
  if (test->finishedConfig.isABTestFinished) return GroupAfterTheEnd(*test);

  // The stored name is not compared with the configured groups, so a group since renamed or
  // removed is still returned.
  std::string group = GetABGroupDataCache(abTestName);
  if (group.empty()) {
    group = oldUser && test->forceGroupToOldUser ? GroupOfOldUsers(*test) : DrawGroup(*test);
    // Nothing is stored in this case, so the next call tries again.
    if (group.empty()) {
      HullanLog::Log(NoGroupText(abTestName));
      return {};
    }
    // Once stored, the group is found by later calls, which therefore skip this block and do not
    // send the event again.
    Store(*test, group);
    AnalyticsCenter::SendGamePlayEvent(fmt::format("ab {} {}", abTestName, group), 1);
  }
  SetIronSourceSegment(abTestName, group);
  return group;
}

const Group* ABTesting::SetMyGroup(const std::string& abTestName, const std::string& groupName) {
  const ABTestingConfig* test = FindTest(abTestName);
  if (!test) return nullptr;
  // The name must match exactly, including letter case.
  const auto group = std::ranges::find(test->groups, groupName, &Group::groupName);
  if (group == test->groups.end()) {
    DataCache::RemoveOne(GetABDataCacheKey(abTestName));
    return nullptr;
  }
  // Replaces any earlier group without an analytics event, even for a finished test. If that test
  // imposes a group of its own, the next `GetGroup` overwrites this one.
  Store(*test, groupName);
  return &*group;
}

std::string ABTesting::GetABGroupDataCache(const std::string& abTestName) {
  return DataCache::GetValue(GetABDataCacheKey(abTestName)).ToText();
}

void ABTesting::SetIronSourceSegment(const std::string& abTestName, const std::string& groupName) {
  if (groupName.empty()) HullanLog::LogWarning(LogSource::ABTesting, NoGroupText(abTestName));
}

// Reports incomplete settings at the start but changes nothing: for such a test `GetGroup` gives
// an empty name to the players concerned.
void ABTesting::OnFirstFrame() {
  for (const ABTestingConfig& test : ABTestingConfigs) {
    if (test.forceGroupToOldUser && test.indexOldUserGroup <= 0) {
      engine::Log::Error("[ABTesting] You need to select a group for the old users for AB test : {}",
                         test.ABTestName);
    }
    const auto& end = test.finishedConfig;
    if (end.isABTestFinished && !end.keepTheirGroups && end.indexKeepedGroup <= 0) {
      engine::Log::Error(
          "[ABTesting] You need to select an option when AB Test is finished, for ab test : {}",
          test.ABTestName);
    }
  }
}

const ABTestingConfig* ABTesting::FindTest(const std::string& abTestName) const {
  // If two tests share a name, the first in the list is used.
  const auto found = std::ranges::find(ABTestingConfigs, abTestName, &ABTestingConfig::ABTestName);
  return found == ABTestingConfigs.end() ? nullptr : &*found;
}

}  // namespace Velkor::Orvan::ABTesting
