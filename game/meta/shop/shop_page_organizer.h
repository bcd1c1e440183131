#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

/// On a shop page that has sections: sorts its cells into them by their items' towns.
class ShopPageOrganizer final : public engine::Component {
 public:
  // Set by the scene.
  /// One for each `TownType`; the last takes the rest. The shop builds the cells in the first.
  std::vector<engine::Ref<engine::SceneObject>> contents;

  void SetupUI();
};

}  // namespace game
