#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/meta/town_type.h"

namespace game {

/// Has the label on its object say how many items of a kind the player has: "3/9".
class UnlockedItemsText final : public engine::Component {
 public:
  // Set by the scene.
  std::string category;
  TownType type = TownType::Default;

  void UpdateCount();
  void OnShopItemUnlocked(const std::string& id);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace game
