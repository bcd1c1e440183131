/*
 * Shows wallets on screen and lets a tester change them. The display and the modifier do not know
 * each other: a click goes to `MoneyController`, whose change event makes the listening
 * `WalletComponent` fetch the wallet and rewrite the labels. Logo and colours are set apart from
 * this, when `AmountCurrencyComponent` is initialised.
 */
#include "sdk/shop/money/scenix/money_components.h"

#include <charconv>
#include <limits>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/core/hullan_log.h"
#include "sdk/shop/money/money_controller.h"

namespace Velkor::Services::MetaGame::Money::Scenix {
namespace {

using engine::Error;
using engine::Ref;
using foundation::HullanLog;

// Serves labels and images alike, needing no more than a `SetColor`; a widget that the scene left
// out is skipped.
template <class Widget>
void Tint(const Ref<Widget>& widget, bool useCustom, engine::Color custom, engine::Color base) {
  if (widget) widget->SetColor(useCustom ? custom : base);
}

/// None unless the whole text is a decimal number that an `int` holds.
std::optional<int> WholeNumber(const std::string& text) {
  // Parsed in 64 bits, so 2147483648 is read and then refused by the range test. "12a" is refused
  // because parsing stops before the end, and "+5" because `from_chars` takes no plus sign.
  std::int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  if (text.empty() || failure != std::errc() || stop != end) return std::nullopt;
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

void AmountCurrencyComponent::Init() {
  // Comes before the lookup, so the name is shown or hidden even for a currency without a setting.
  if (CurrencyName) CurrencyName->object().SetActive(ShowName);
  const CurrencySetting* setting = GetCurrencySetting(Currency);
  if (!setting) return;
  if (CurrencyLogo) CurrencyLogo->SetSprite(setting->Logo);
  Tint(CurrencyAmount, AmountUseCustomColor, CustomColor, setting->BaseColor);
  Tint(CurrencyName, NameUseCustomColor, CustomColor, setting->BaseColor);
  Tint(CurrencyLogo, LogoUseCustomColor, CustomColor, setting->BaseColor);
}

const CurrencySetting* AmountCurrencyComponent::GetCurrencySetting(CURRENCY currency) const {
  for (const CurrencySetting& setting : CurrencySettings) {
    // The first match wins when a currency is listed twice. The pointer leads into the vector and
    // does not outlive a change to its elements.
    if (setting.Currency == currency) return &setting;
  }
  return nullptr;
}

void WalletComponent::OnWake() {
  // The display picks its logo and colours by this currency in its own `Init`, so it must have it
  // before that runs.
  if (AmountCurrencyComponent) AmountCurrencyComponent->Currency = Currency;
  // The event tells of changes alone, so the balance held at the start has to be fetched here.
  Refresh();
  // The handler dies with this component, which is its own listener.
  foundation::EventDispatcher::Listen<WalletView>(*this, MoneyController::WalletChangedEvent(Currency),
                                                  [this](const WalletView&) { Refresh(); });
}

void WalletComponent::Refresh() {
  if (!AmountCurrencyComponent) return;
  MoneyController::GetWallet(Currency)
      .Then([self = Ref(this)](const WalletView& wallet) {
        // Either component may have been destroyed before the wallet arrives.
        if (!self || !self->AmountCurrencyComponent) return;
        const auto& shown = *self->AmountCurrencyComponent;
        if (shown.CurrencyAmount) shown.CurrencyAmount->SetText(std::to_string(wallet.Amount));
        if (shown.CurrencyName) shown.CurrencyName->SetText(Shop::NameOf(wallet.Currency));
      })
      .Catch([](const Error& error) { HullanLog::Log(error.message()); });
}

void WalletModifierComponent::OnFirstFrame() {
  // There is no such wallet to change, so the button is left unconnected.
  if (Currency == CURRENCY::IAP) {
    HullanLog::Log("Wallet modifiers cannot be setup for IAP");
    return;
  }
  if (CurrencyName) CurrencyName->SetText(Shop::NameOf(Currency));
  if (AddButton) AddButton->OnClick.Add(*this, &WalletModifierComponent::OnClick);
}

void WalletModifierComponent::OnClick() {
  if (!InputField) return;
  const std::optional<int> amount = WholeNumber(InputField->text());
  // Nobody hears the answer: a wallet too small for a debit simply stays as it is.
  if (!amount || *amount == 0) return;
  if (*amount > 0) {
    MoneyController::Earn(Currency, *amount, TransactionSource::NONE);
  } else {
    // Widened before negating, because the lowest `int` has no positive counterpart: -2147483648
    // becomes 2147483648, which `Pay` refuses as too large.
    MoneyController::Pay(Currency, -static_cast<std::int64_t>(*amount), TransactionSource::NONE);
  }
}

}  // namespace Velkor::Services::MetaGame::Money::Scenix
