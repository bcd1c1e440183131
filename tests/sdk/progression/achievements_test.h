#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/progression/achievements/achievements_sdk.h"
#include "tests/sdk/shop/shop_test.h"

namespace Velkor::Services::MetaGame::Achievements {

/// The shop's test catalogue, with achievements of its own beside it. "races" lists its thresholds out of
/// order, with a ticket on 20; the runner skin, the prize of "wins", is owned already; "laps" has a threshold
/// without a prize and one whose prize the shop does not sell.
class AchievementsTest : public Shop::ShopTest {
 protected:
  static constexpr std::string_view kAchievements = R"({
  "races": {"name": "Races", "description": "Win them", "user_value": 15, "thresholds": [
    {"value": 30, "description": "Thirty", "prize": {"category_id": "skins", "product_id": "robot", "quantity": 1}},
    {"value": 10, "prize": {"category_id": "boosts", "product_id": "speed", "quantity": 2}},
    {"value": 20, "prize": {"category_id": "boosts", "product_id": "shield", "quantity": 1},
     "actionToken": {"action_id": "a20", "action_token": "t20"}}]},
  "wins": {"name": "Wins", "thresholds": [
    {"value": 1, "prize": {"category_id": "skins", "product_id": "runner", "quantity": 1}}]},
  "laps": {"name": "Laps", "thresholds": [
    {"value": 5, "prize": {"category_id": "trails", "product_id": "sparks", "quantity": 1}},
    {"value": 9},
    {"value": 12, "prize": {"category_id": "skins", "product_id": "missing", "quantity": 1}}]}
})";

  AchievementsTest() { ShipAchievements(kAchievements); }

  void ShipAchievements(std::string_view catalogue);
  /// Signed in on first need, and every other call answered with empty data.
  void GoOnline();

  /// The player's record; throws for an unknown id.
  std::shared_ptr<Model::Achievement> One(const std::string& id);
  /// The value, then whether each threshold holds a ticket.
  std::vector<int> State(const std::string& id);
  int Owned(const std::string& category, const std::string& product) {
    return Product(category, product)->Quantity;
  }
  /// The calls to a route of the application, in order.
  std::vector<LoopbackServer::Request> Sent(std::string_view route) const;
  /// The stored id list.
  static std::string Keys();
};

}  // namespace Velkor::Services::MetaGame::Achievements
