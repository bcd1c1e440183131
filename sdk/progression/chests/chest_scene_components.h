#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "sdk/progression/chests/chest_controller.h"
#include "sdk/shop/scenix/shop_components.h"

namespace Velkor::Services::MetaGame::Chest::Scenix {

/// One of the player's chests on screen; its row owns it. A screen derives from it to draw the chest, and
/// binds its buttons to the operations. Main thread only.
class ChestComponent : public engine::Behaviour {
 public:
  /// The very object that the slots hold, so that what the service changes is what the row shows.
  std::shared_ptr<UserChest> _userChest;

  virtual void Init(const std::shared_ptr<UserChest>& chest) { _userChest = chest; }
  /// Starts the chest's timer.
  virtual void ActivateChest();
  /// Takes the module's acceleration off the wait; a refusal goes to the log.
  virtual void AccelerateChest();

 protected:
  ChestComponent() = default;
};

/// Makes a row for each of the player's chests when it starts, after whatever the container already holds.
/// Main thread only.
class ChestsContainerComponent : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> ChestsContainer;
  /// A row, with a `ChestComponent` on its root.
  engine::Template ChestPrefab;

  /// Throws, leaving the rows made so far, when the template has no such component.
  virtual void InitChest(const std::shared_ptr<UserChest>& chest);

 protected:
  ChestsContainerComponent() = default;

  void OnFirstFrame() override;

  /// A new, active row whose component of type `Row` has been given the chest.
  template <class Row>
  Row& MakeRow(const std::shared_ptr<UserChest>& chest) {
    engine::SceneObject& container = *ChestsContainer;
    Row& row = Shop::MakeCell<Row>(container, ChestPrefab,
                                   "The Chest Prefab does not have a ChestComponent script attached");
    container.Child(container.childCount() - 1).SetActive(true);
    row.Init(chest);
    return row;
  }
};

}  // namespace Velkor::Services::MetaGame::Chest::Scenix
