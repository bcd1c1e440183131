#pragma once

#include <vector>

#include "content/ui/element.h"
#include "sdk/shop/money/scenix/money_components.h"

// How the SDK's currencies look on the game's screens: coins have the game's coin and its yellow, premium and
// soft currency a symbol of their own on a disc of another of the theme's colours.
namespace content {

using Velkor::Services::MetaGame::Money::Scenix::CurrencySetting;
using Velkor::Services::MetaGame::Shop::CURRENCY;

/// One for each currency that has a wallet.
const std::vector<CurrencySetting>& CurrencySettings();
/// The wallets, in the order that a screen shows them.
inline constexpr CURRENCY kWalletCurrencies[] = {CURRENCY::COINS, CURRENCY::PREMIUM, CURRENCY::SOFT};

/// A pill that shows the balance of one wallet and follows it, where the game's coin counter sits.
Box WalletPill(engine::SceneObject& parent, CURRENCY currency);
/// The pills of every wallet, side by side against the top right corner.
Box Wallets(engine::SceneObject& parent);

/// For testers: the currency's name, a field for an amount, and a button that adds it to the wallet.
Box WalletModifierRow(engine::SceneObject& parent, CURRENCY currency);

}  // namespace content
