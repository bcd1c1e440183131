#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "foundation/core/listener_ref.h"
#include "sdk/core/money/currency.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Button;
class Image;
class InputField;
class Label;
}  // namespace engine::ui

// What a screen shows of the player's wallets, and a tester's way to fill them.
namespace Velkor::Services::MetaGame::Money::Scenix {

using Shop::CURRENCY;

/// How one currency looks.
struct CurrencySetting {
  CURRENCY Currency = CURRENCY::PREMIUM;
  engine::Color BaseColor = engine::kWhite;
  std::shared_ptr<engine::Sprite> Logo;
};

/// An amount beside its currency's logo and name, in the currency's colour unless told otherwise.
class AmountCurrencyComponent : public engine::Behaviour {
 public:
  // Set by the scene.
  std::vector<CurrencySetting> CurrencySettings;
  bool ShowName = false;
  engine::Color CustomColor = engine::kWhite;
  bool AmountUseCustomColor = false;
  engine::Ref<engine::ui::Label> CurrencyAmount;
  bool NameUseCustomColor = false;
  engine::Ref<engine::ui::Label> CurrencyName;
  bool LogoUseCustomColor = false;
  engine::Ref<engine::ui::Image> CurrencyLogo;
  CURRENCY Currency = CURRENCY::PREMIUM;

  /// Shows or hides the name, then gives the logo and colours of `Currency`'s setting, if it has one.
  void Init();
  /// Null when there is none.
  const CurrencySetting* GetCurrencySetting(CURRENCY currency) const;
  const CurrencySetting* GetActiveSettings() const { return GetCurrencySetting(Currency); }

 private:
  void OnFirstFrame() override { Init(); }
};

/// Keeps an `AmountCurrencyComponent` showing the balance of one wallet, from each change announced.
class WalletComponent : public foundation::ComponentListenerRef {
 public:
  // Set by the scene.
  CURRENCY Currency = CURRENCY::PREMIUM;
  engine::Ref<Scenix::AmountCurrencyComponent> AmountCurrencyComponent;

  void Refresh();

 private:
  void OnWake() override;
};

/// For testers: adds to a wallet the whole number typed, or takes from it when negative.
class WalletModifierComponent : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Label> CurrencyName;
  engine::Ref<engine::ui::InputField> InputField;
  engine::Ref<engine::ui::Button> AddButton;
  CURRENCY Currency = CURRENCY::PREMIUM;

  void OnClick();

 private:
  void OnFirstFrame() override;
};

}  // namespace Velkor::Services::MetaGame::Money::Scenix
