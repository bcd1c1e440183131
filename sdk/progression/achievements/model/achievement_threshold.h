#pragma once

#include <memory>
#include <string>

#include "sdk/core/names.h"
#include "sdk/progression/ui/progressor.h"
#include "sdk/shop/shop_product_ref.h"

namespace Velkor::Services::MetaGame::Achievements::Model {

class Achievement;

/// A value of an achievement, with the prize that reaching it brings. The backend's claim ticket makes the
/// prize claimable; claiming clears the token and keeps the action id.
class AchievementThreshold final : public JSONBasedClass, public UI::Model::IProgressor {
 public:
  /// Carried, but no client operation uses it.
  int Xp = 0;
  std::string Description;
  int ThresholdValue = 0;
  std::string ActionId;
  std::string ActionToken;
  /// None when the record has none.
  std::shared_ptr<Shop::ShopProductRef> Prize;
  /// The achievement that holds this threshold; it sets this whenever it takes the threshold in.
  std::weak_ptr<Model::Achievement> Achievement;

  /// The owner's value; 0 without an owner.
  int Progress() const override;
  int Max() const override { return ThresholdValue; }
  /// At most 1, and 1 for a threshold of value 0.
  float Ratio() const override;
  /// Reached, and not yet claimed.
  bool IsComplete() const override;

  bool HasActionToken() const { return !ActionToken.empty(); }
  void RegisterActionToken(std::string actionId, std::string actionToken);
  void ClearActionToken() { ActionToken.clear(); }
  /// By value, ascending.
  int CompareTo(const AchievementThreshold& other) const;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

}  // namespace Velkor::Services::MetaGame::Achievements::Model
