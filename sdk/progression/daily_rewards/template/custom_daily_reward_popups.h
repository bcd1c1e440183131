#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "sdk/core/money/currency.h"
#include "sdk/core/names.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Velkor::Template::DailyRewards {

/// What a pop-up of the series answers for its showing. A new showing takes the place of the last, whose
/// promise then never settles.
class PopupShowing {
 public:
  Promise<> Begin(engine::SceneObject& popup);
  /// Hides the pop-up, and resolves.
  void Finish(engine::SceneObject& popup);
  /// Hides the pop-up, and rejects with "User Cancelled".
  void Cancel(engine::SceneObject& popup);

 private:
  std::optional<Promise<>> _pending;
};

/// Claims every pending reward at once; it stays open when that fails.
class CustomDailyRewardClaimAllPopupComponent final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Button> ClaimAllButton;

  Promise<> Show() { return _showing.Begin(object()); }
  void ClaimAll();

 private:
  void OnFirstFrame() override;

  PopupShowing _showing;
};

/// Starts a broken series again; it stays open when that fails.
class CustomDailyRewardResetPopupComponent final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Button> CancelButton;
  engine::Ref<engine::ui::Button> ResetButton;

  Promise<> Show() { return _showing.Begin(object()); }
  void Cancel() { _showing.Cancel(object()); }
  void Reset();

 private:
  void OnFirstFrame() override;

  PopupShowing _showing;
};

/// One currency's button of the restore pop-up, with its price label.
class CustomDailyRewardRestoreCurrencyButton final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Label> text;

  void SetText(const std::string& value);
};

/// Mends a broken series for the price of one currency, offering only the prices that the application's
/// configuration makes active. A restore that fails, such as one on a short wallet, is logged and leaves the
/// pop-up open. No purchase with real money is offered.
class CustomDailyRewardRestorePopupComponent final : public engine::Behaviour {
 public:
  using CURRENCY = Services::MetaGame::Shop::CURRENCY;

  // Set by the scene.
  engine::Ref<engine::ui::Button> CancelButton;
  engine::Ref<CustomDailyRewardRestoreCurrencyButton> CoinsButton;
  engine::Ref<CustomDailyRewardRestoreCurrencyButton> PremiumCurrencyButton;
  engine::Ref<CustomDailyRewardRestoreCurrencyButton> SoftCurrencyButton;
  engine::Ref<CustomDailyRewardRestoreCurrencyButton> IAPButton;

  Promise<> Show() { return _showing.Begin(object()); }
  void Cancel() { _showing.Cancel(object()); }
  void Restore(CURRENCY currency);

 private:
  void OnFirstFrame() override;
  void Offer(CURRENCY currency, int price);

  PopupShowing _showing;
};

/// Offers a broken series the choice of a reset or a restore, and closes once either is done. When the chosen
/// pop-up is cancelled, it stays open.
class CustomDailyRewardResetOrRestoreComponent final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Button> ResetButton;
  engine::Ref<engine::ui::Button> RestoreButton;
  engine::Ref<CustomDailyRewardResetPopupComponent> ResetPopup;
  engine::Ref<CustomDailyRewardRestorePopupComponent> RestorePopup;

  Promise<> Show() { return _showing.Begin(object()); }
  void ChooseReset();
  void ChooseRestore();

 private:
  void OnFirstFrame() override;
  void CloseWhenDone(const Promise<>& chosen);

  PopupShowing _showing;
};

}  // namespace Velkor::Template::DailyRewards
