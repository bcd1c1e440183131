#pragma once

#include <string>
#include <vector>

namespace Velkor::Orvan::ABTesting {

/// One A/B test. Its indexes count the groups from 1.
struct ABTestingConfig {
  struct Group {
    Group(std::string name, int tickets) : groupName(std::move(name)), probability(tickets) {}
    Group(int index, int tickets) : Group(GetGroupKey(index), tickets) {}

    /// "A" to "Z", then "OTHER".
    static std::string GetGroupKey(int index) {
      if (index > 'Z' - 'A') return "OTHER";
      return {static_cast<char>('A' + (index > 0 ? index : 0))};
    }

    std::string groupName;
    /// Its weight in the draw.
    int probability;
  };

  struct FinishedConfig {
    bool isABTestFinished = false;
    /// After the end, players keep the group they have; otherwise they all get `indexKeepedGroup`.
    bool keepTheirGroups = false;
    int indexKeepedGroup = 0;
  };

  std::string ABTestName;
  std::vector<Group> groups;
  /// Players who are not in their first run get `indexOldUserGroup` instead of a draw.
  bool forceGroupToOldUser = false;
  int indexOldUserGroup = 0;
  FinishedConfig finishedConfig;
};

}  // namespace Velkor::Orvan::ABTesting
