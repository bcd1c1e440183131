#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "foundation/tasks/sequence.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/progression/chests/chest_scene_components.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace Hullan::Template::Chests::UserChests {

using Velkor::Services::MetaGame::Chest::UserChest;

/// A row of the player's chests: a closed chest shows its whole wait and its price, an activated one counts
/// down every second of real time, so that it keeps going while the game stands still, and offers to be
/// claimed once the wait is over. The scene binds its four buttons to `ActivateChest`, `AccelerateChest`,
/// `OpenChest` and `ClaimChest`, and decides which of them a closed chest shows.
///
/// Without a positive "timePerCurrency" in the application's "chests" module, the prices stay empty. The
/// countdown runs on the main thread's executor, and the row stops it when it is disabled or destroyed.
class CustomChestComponent final : public Velkor::Services::MetaGame::Chest::Scenix::ChestComponent {
 public:
  static constexpr const char* kWaitPrefix = "Need to wait : ";

  // Set by the scene.
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Label> nbTimeRemaining;
  engine::Ref<engine::ui::Button> openButton;
  engine::Ref<engine::ui::Label> nbCurrencyToOpen;
  engine::Ref<engine::ui::Button> activationButton;
  engine::Ref<engine::ui::Label> nbTimeBeforeUnlockFree;
  engine::Ref<engine::ui::Button> claimButton;
  engine::Ref<engine::ui::Button> accelerateButton;

  // Set at run time.
  Velkor::ApplicationController::Record _application;
  /// Counts down while the row is running.
  std::optional<Velkor::Sequence> _sequence;

  /// "01h:30m": the hours of the day, then the minutes.
  static std::string HoursAndMinutes(std::chrono::milliseconds duration);
  /// "01h:02m:05s".
  static std::string HoursMinutesAndSeconds(std::chrono::milliseconds duration);

  void Init(const std::shared_ptr<UserChest>& chest) override;
  void ActivateChest() override;
  void OpenChest();
  void ClaimChest();

  void DisplayDefaultChestUi();
  void DisplayActivatedChestUi();
  void UpdateTimeAndCurrencyInfos();
  void ResetTimeAndCurrencyInfos();

 protected:
  void OnDisabled() override { StopCountdown(); }

 private:
  /// Once the application is known.
  void ShowChest(const Velkor::ApplicationController::Record& application);
  void StopCountdown();
  /// The price as a whole number, or nothing when the module cannot price the wait.
  std::string Price(double (UserChest::*price)(const Velkor::Application&) const) const;
};

/// Makes a `CustomChestComponent` row for each of the player's chests.
class CustomUserChestsContainerComponent final
    : public Velkor::Services::MetaGame::Chest::Scenix::ChestsContainerComponent {
 public:
  void InitChest(const std::shared_ptr<UserChest>& chest) override { MakeRow<CustomChestComponent>(chest); }
};

}  // namespace Hullan::Template::Chests::UserChests
