#include "content/scenes/chest_scenes.h"

#include "content/services/chest_templates.h"
#include "content/services/service_looks.h"
#include "content/ui/builders.h"
#include "sdk/progression/chests/chests_shop_template.h"
#include "sdk/progression/chests/user_chests_template.h"

namespace content {
namespace {

using engine::SceneObject;
using Hullan::Template::Chests::ChestsShop::ChestsShopSceneHullan;
using Hullan::Template::Chests::UserChests::CustomUserChestsContainerComponent;
using Velkor::Services::MetaGame::Shop::CURRENCY;

/// The console's button keeps the canvas's left edge.
constexpr float kListWidth = 434;
constexpr int kEarnedAtOnce = 100;

/// Rows one below the other from the top, after what the list already holds.
Box List(const Box& screen, float top, float height) {
  const Box list =
      Column(screen, "Chests", 14).Sized(kListWidth, height).At(ui::kTopRight, -theme::kMargin, top);
  list.object().Require<ui::RowLayout>()._alignment = ui::kTop;
  return list;
}

void BuildChests(SceneObject& root) {
  const Box screen = DeveloperScreen(root, "ChestsTest", "CHESTS TEST", -50);
  const Box list = List(screen, -126, 820);
  // The container keeps what it finds, and puts the rows after it.
  Text::Literal(list, "Header", "YOUR SLOTS", theme::kBody)
      .Colored(theme::kMuted)
      .Spaced()
      .Sized(kListWidth, 30);
  // Without it, the first start shows a bare list and no way to fill it.
  Text::Literal(list, "Hint", "Sent here by TO SLOTS in the chest shop", theme::kSmall)
      .Colored(theme::kMuted)
      .Sized(kListWidth, 26);

  auto& container = screen.Add<CustomUserChestsContainerComponent>();
  container.ChestsContainer = list.object();
  container.ChestPrefab = UserChestRowTemplate();
}

void BuildChestShop(SceneObject& root) {
  const Box screen = DeveloperScreen(root, "ChestShopTest", "CHEST SHOP TEST");
  const Panel wallet = Panel(screen, "Wallet", theme::kGlass, Panel::kRound)
                           .Sized(0, 52)
                           .At(ui::kTopRight, -theme::kMargin, -theme::kMargin)
                           .AroundRow(8, 6);
  SpriteImage(wallet, "Logo", CurrencyLogo(CURRENCY::PREMIUM), engine::Vec2(40));
  const Text money = Text::Literal(wallet, "Money", "", 30);
  Box(wallet, "Margin").Sized(5, 52);

  auto& shop = screen.Add<ChestsShopSceneHullan>();
  shop.ChestsContainer = List(screen, -176, 620).object();
  shop.ChestPrefab = ChestOfferTemplate();
  shop.UserNbMoney = money.label();
  // The currency that opens chests early, so that what is earned here serves the other scene too.
  shop.currency = CURRENCY::PREMIUM;
  shop.amountToEarn = kEarnedAtOnce;

  const Button earn = Button::Blank(screen, "Earn", Tone::Plain).At(ui::kBottom, 0, 48);
  earn.AddText("Caption", fmt::format("EARN {}", kEarnedAtOnce), theme::kBody);
  SpriteImage(earn.row(), "Logo", CurrencyLogo(CURRENCY::PREMIUM), engine::Vec2(36));
  earn.OnClick(shop, &ChestsShopSceneHullan::EarnMoney);
}

}  // namespace

engine::Template ChestsTestScene() { return {"ChestsTest", BuildChests}; }

engine::Template ChestShopTestScene() { return {"ChestShopTest", BuildChestShop}; }

}  // namespace content
