/*
 * Runs the chest shop screen. The first frame loads the catalogue, makes an offer for each chest,
 * then shows the player's balance and starts to listen for purchases. An offer buys through the
 * offline service, reads the profile again and raises the buy event with the new amount, which the
 * screen writes to its label. The event carries no currency: the offers and the label agree
 * because the screen hands its own currency to each offer.
 */
#include "sdk/progression/chests/chests_shop_template.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "foundation/core/event_dispatcher.h"
#include "sdk/core/account/account.h"
#include "sdk/progression/ui/loaded_sprite.h"
#include "sdk/shop/money/money_controller.h"
#include "sdk/shop/scenix/shop_components.h"

namespace Hullan::Template::Chests::ChestsShop {
namespace {

using foundation::EventDispatcher;
using Velkor::Services::MetaGame::Chest::ChestControllerOffline;
using Velkor::Services::MetaGame::Money::MoneyController;
using Velkor::Services::MetaGame::Money::TransactionSource;
using Velkor::Services::MetaGame::Money::WalletView;
using Velkor::Services::UI::Scenix::LogFailure;

/// "soft".
std::string LowerName(CURRENCY currency) {
  return engine::ToLower(Velkor::Services::MetaGame::Shop::NameOf(currency));
}

void LogBought(const ChestProduct& chest, const ChestControllerOffline::Opened& opened) {
  engine::Log::Info("YES ! Buy {}", chest.Name);
  for (const auto& open : opened) {
    for (const auto& product : open->Content) {
      engine::Log::Info("Offer product : {} / {} / {}", product->ProductId, product->CategoryId,
                        product->Quantity);
      // `Transaction` is read only behind this check.
      if (product->HasMoneyCompensation()) {
        engine::Log::Info("With compensation : {} / {}", product->Transaction->Amount,
                          Velkor::Services::MetaGame::Shop::NameOf(product->Transaction->Currency));
      }
    }
  }
}

}  // namespace

void ChestShopComponent::Init(const std::shared_ptr<ChestProduct>& chest, CURRENCY currency) {
  this->chest = chest;
  this->currency = currency;
  // Without a chest the labels and the icon keep what the template gave them.
  if (!chest) return;
  if (Name) Name->SetText(chest->Name);
  if (Price) Price->SetText(fmt::format("Buy for {} {}", chest->GetPrice(currency), LowerName(currency)));
  Velkor::Services::UI::Scenix::ShowWhenLoaded(chest->GetIcon(), Icon);
}

void ChestShopComponent::BuyChest() {
  ChestControllerOffline::Buy(chest, currency, 1)
      .Then([chest = chest, currency = currency](const ChestControllerOffline::Opened& opened) {
        LogBought(*chest, opened);
        // The profile is asked for only after the purchase, so that the amount sent is the one
        // after payment.
        return sdk::Account::GetProfile().Then([currency](const sdk::Account::Profile& profile) {
          EventDispatcher::Trigger(kBuyEvent, profile->GetWallet(currency).Amount);
        });
      })
      .Catch(LogFailure);
}

void ChestShopComponent::UnlockProduct() {
  const auto slots = ChestControllerOffline::UnlockClosed(chest, 1);
  engine::Log::Info("YES ! Unlock {}", slots->ToJSON().ToString());
}

void ChestsShopSceneHullan::OnFirstFrame() {
  if (!ChestPrefab) throw std::runtime_error("Chest Prefab was not defined");
  const engine::Ref<ChestsShopSceneHullan> self(this);
  ChestControllerOffline::GetChests()
      .Then([self](const ChestControllerOffline::Chests& chests) {
        for (const auto& chest : chests) {
          // Tested before each offer, not just once, since making an offer runs scene code that
          // could end this screen.
          if (!self) return;
          self->InitChest(chest);
        }
      })
      .Then([] { return sdk::Account::GetProfile(); })
      .Then([self](const sdk::Account::Profile& profile) {
        if (!self) return;
        self->ShowMoney(profile->GetWallet(self->currency).Amount);
        // Registered only once the offers are made and the balance is shown. If an earlier step
        // throws, the screen does not listen and the error goes to the log. The callback holds a
        // plain pointer, so it must not outlive the component it is registered for.
        EventDispatcher::Listen<int>(*self, ChestShopComponent::kBuyEvent,
                                     [scene = self.get()](int amount) { scene->ShowMoney(amount); });
      })
      .Catch([](const engine::Error& error) { engine::Log::Error("{}", error.message()); });
}

void ChestsShopSceneHullan::InitChest(const std::shared_ptr<ChestProduct>& chest) {
  engine::SceneObject& container = *ChestsContainer;
  ChestShopComponent& offer = Velkor::Services::MetaGame::Shop::MakeCell<ChestShopComponent>(
      container, ChestPrefab, "The Chest Shop Prefab does not have a ChestShopComponent script attached");
  // Relies on `MakeCell` adding the new offer as the container's last child.
  container.Child(container.childCount() - 1).SetActive(true);
  offer.Init(chest, currency);
}

void ChestsShopSceneHullan::EarnMoney() {
  // Earning raises no event; the label is written straight from the wallet in the reply.
  MoneyController::Earn(currency, amountToEarn, TransactionSource::NONE)
      .Then([self = engine::Ref(this)](const WalletView& wallet) {
        if (self) self->ShowMoney(wallet.Amount);
      })
      .Catch(LogFailure);
}

void ChestsShopSceneHullan::ShowMoney(int amount) {
  if (UserNbMoney) UserNbMoney->SetText(fmt::format("{} {}", amount, LowerName(currency)));
}

}  // namespace Hullan::Template::Chests::ChestsShop
