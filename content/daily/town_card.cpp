/*
 * Builds the header and the three reward cells that the daily screens share. The BanniereBehaviour
 * is added to the card first, because the helpers then store the logo, the countdown and the
 * preview images in it. The town's name is not among these: a small behaviour on its label asks
 * the DailyRaceController for it.
 */
#include "content/daily/town_card.h"

#include "content/shop/item_table.h"
#include "game/daily/daily_race_controller.h"
#include "game/daily/remaining_time_text.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec2;
using game::BanniereBehaviour;

constexpr float kPadding = 18;
constexpr float kLogoSize = 58;
constexpr float kCountdownWidth = 96;

/// Keeps its label on the name of today's town.
class TownName final : public engine::Behaviour {
  // Looks at once, so that the label does not spend a frame without its name.
  void OnEnabled() override { OnFrame(); }
  void OnFrame() override {
    const auto* daily = game::DailyRaceController::Instance();
    // Waits while there is no controller, and sets the label again only when the town has changed.
    if (!daily || daily->GetCurrentDailyRace().TownType == _shown) return;
    _shown = daily->GetCurrentDailyRace().TownType;
    object().Require<ui::Label>().SetKey(TownTextKey(_shown));
  }

  // Default stands for nothing shown yet, so the first town other than that counts as a change.
  game::TownType _shown = game::TownType::Default;
};

Box AddHeader(SceneObject& card, BanniereBehaviour& banner) {
  // Reads the card's width, so the card must be sized beforehand: one of 496 gives a header of
  // 460.
  const Box header = Box(card, "Header")
                         .Sized(ui::Widget::Of(card).size().x - 2 * kPadding, TownCard::kHeaderHeight)
                         .At(ui::kTop, 0, -2);
  const Panel logo = SpriteImage(header, "Logo", nullptr, Vec2(kLogoSize)).At(ui::kLeftSide);
  // In a header of 460 the title runs from 68 to 298, and the clock begins at 336, so there is
  // little room to widen it.
  const Box title = Row(header, "Title", 10).Sized(230, 44).RightOf(logo, 10);
  title.object().Require<ui::RowLayout>()._alignment = ui::kLeftSide;
  Text::Literal(title, "Town", {}, 36).Shadowed().Add<TownName>();

  const Text countdown = Text::Literal(header, "Countdown", game::RemainingTimeText::kUnknown, 23)
                             .Colored(theme::kYellow)
                             .Aligned(ui::kLeftSide)
                             .Sized(kCountdownWidth, 28)
                             .At(ui::kRightSide);
  Icon(header, Symbol::Clock, 22, theme::kYellow).LeftOf(countdown, 6);

  banner.Parent = card;
  banner.Logo = logo.image();
  banner.RemainingText = countdown.label();
  return title;
}

Panel AddCell(SceneObject& card, BanniereBehaviour& banner, int slot, Vec2 size) {
  constexpr float kBetweenCells = 14;
  // Slot 1 is centred. With cells 144 wide, the others lie 158 to either side.
  const Panel cell = Panel(card, "Reward", theme::kRaised, 18)
                         .FadingTo(theme::kPanel)
                         .Sized(size.x, size.y)
                         .At(ui::kTop, static_cast<float>(slot - 1) * (size.x + kBetweenCells),
                             -TownCard::kHeaderHeight - 2);
  const Panel flat = Panel(cell, "Picture", engine::kWhite, 0).Filling(14, 14);
  flat.image().SetKeepsAspect(true);
  // Added after the flat picture, so it lies over it; the banner gets both for the slot.
  auto& live = Box(cell, "Figure").Filling(2, 2).Add<ui::TextureImage>();
  live.SetKeepsAspect(true);
  banner.PreviewRefs[slot] = {flat.image(), live};
  return cell;
}

}  // namespace

// A braced list is evaluated from left to right, so the cells become children in slot order.
TownCard::TownCard(const Element& card, Vec2 cellSize)
    : banner(card.Add<BanniereBehaviour>()),
      title(AddHeader(card, banner)),
      cells{AddCell(card, banner, 0, cellSize), AddCell(card, banner, 1, cellSize),
            AddCell(card, banner, 2, cellSize)} {}

}  // namespace content
