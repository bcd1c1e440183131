#pragma once

#include "kits/chest_room/chest_room_ui.h"

namespace game {

/// A chest whose reward may still change at the moment it is opened.
class SubChestRoomItemUI final : public Velkor::Orvan::ChestRoom::ChestRoomItemUI {
 public:
  using Reward = std::shared_ptr<Velkor::Orvan::ChestRoom::ChestRoomItem>;

  void OnClick() override;
  /// Answers the reward that it held.
  Reward ChangeItem(Reward newItem);
};

/// The game's chest-room screen, whose chests are all `SubChestRoomItemUI`s.
class SubChestRoomUI final : public Velkor::Orvan::ChestRoom::ChestRoomUI {
 public:
  // Set by the scene.
  /// How many keys the refill gives.
  engine::Ref<engine::ui::Label> moreKeysText;
  /// Optional: faded out when no ad is ready for a refill.
  engine::Ref<engine::ui::CanvasGroup> _rewardedGetKey;

  void Open() override;
  void AnimateNoMoreKeysUI(bool showRewardedButton) override;

  /// Moves the best reward into or out of the chest that is about to be opened, as the draw has it.
  void OpenWeightedRandomChest(SubChestRoomItemUI& currentChest);
  static void SwitchChests(SubChestRoomItemUI& firstChest, SubChestRoomItemUI& secondChest);

 private:
  /// The first closed chest that holds the best reward, or that does not. Null when there is none.
  SubChestRoomItemUI* FindClosedChest(bool withBestReward) const;
};

}  // namespace game
