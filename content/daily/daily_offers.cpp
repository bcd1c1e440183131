/*
 * Builds two invitations to the daily race: a banner for a shop page and a hidden pop-up. Both are
 * laid out around a TownCard, which adds a BanniereBehaviour to the element it fills, and the main
 * button of each calls that behaviour's ClickOnBanniere. Each then rearranges the reward cells,
 * which the card first sets side by side.
 */
#include "content/daily/daily_offers.h"

#include "content/daily/town_card.h"
#include "content/popups/popups.h"
#include "content/popups/spotlight.h"
#include "content/shop/shop_pages.h"
#include "game/daily/enable_daily_race_shop.h"
#include "game/daily/sub_popup_daily_race.h"

namespace content {
namespace {

using engine::SceneObject;
using game::BanniereBehaviour;
using game::SubPopupDailyRace;

void BuildShopBanner(SceneObject& root) {
  const Box place(root);
  Text(place, "daily.opens_at").Wrapped().Colored(theme::kMuted).Filling(40, 20);
  // Added after the text and solid, so that it covers the opening notice once it is shown; while
  // it is hidden the notice is what the player sees.
  const Panel panel = Panel(place, "DailyBanner", theme::kSunk, 26)
                          .Solid()
                          .Sized(kShopBannerSize.x, kShopBannerSize.y)
                          .Hidden();
  const TownCard card(panel, {92, 98});
  for (const Panel& cell : card.cells) cell.object().transform().SetLocalPosition({-70, 0, 0});
  Button(panel, "daily.go", Tone::Go)
      .Sized(124, 84)
      .At(ui::kBottomRight, -18, 24)
      .OnClick(card.banner, &BanniereBehaviour::ClickOnBanniere);
  // Sits on the root and not on the panel it is given, because that panel starts hidden.
  root.Add<game::EnableDailyRaceShop>()._dailyGo = panel.object();
}

/// The skin takes the stage, between the two lesser rewards.
void StageRewards(const TownCard& card, const Element& place) {
  constexpr float kSkinSize = 270;
  const Box light = Spotlight(place, 300, theme::kViolet).At(ui::kCentre, 0, -40);
  // The light is made after the cells, so it is moved to the first place among the children to be
  // drawn behind them.
  light.object().SetSiblingIndex(0);
  card.cells[0].At(ui::kLeftSide, 18, -40);
  card.cells[1].At(ui::kRightSide, -18, -40);
  // Slot 2 is the skin. Only the cell's own background is switched off; the picture and the figure
  // are children with images of their own.
  card.cells[2].Sized(kSkinSize, kSkinSize).At(ui::kCentre, 0, -40).image().SetEnabled(false);
}

}  // namespace

engine::Template ShopDailyBanner() { return {"Daily banner", BuildShopBanner}; }

SubPopupDailyRace& BuildDailyInvitation(SceneObject& root) {
  const Box screen = Screen(root, "DailyInvitation", Order::Popup).Hidden();
  auto& popup = screen.Add<SubPopupDailyRace>();
  const Dialog dialog(screen, "daily.title", 700);

  // Offsets from the top are negative downwards, so the added 8 lets the card begin 8 units above
  // the header's lower edge.
  const Box offer =
      Box(dialog.card, "Offer").Sized(Dialog::kWidth, 370).At(ui::kTop, 0, -Dialog::kHeaderHeight + 8);
  const TownCard card(offer, {96, 96});
  StageRewards(card, offer);
  const Text pitch =
      Text(dialog.card, "daily.pitch").Wrapped().Colored(theme::kMuted).Sized(400, 60).Below(offer, 0);

  const Button go = Button(dialog.card, "daily.race", Tone::Go)
                        .Named("GoToDaily")
                        .Below(pitch, 12)
                        .OnClick(popup, &SubPopupDailyRace::Hide, true)
                        .OnClick(card.banner, &BanniereBehaviour::ClickOnBanniere);
  Pulse(go);
  // Hides the pop-up with false, where the button that accepts passes true, and calls LaterSay
  // first.
  Button(dialog.card, "daily.later", Tone::Quiet)
      .Named("Later")
      .Sized(300, 64)
      .Below(go, 8)
      .OnClick(popup, &SubPopupDailyRace::LaterSay)
      .OnClick(popup, &SubPopupDailyRace::Hide, false);

  popup.BtnGoOn = go.button();
  popup.animator = AnimatePopup(screen);
  return popup;
}

}  // namespace content
