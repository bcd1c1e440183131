/*
 * Describes the three pages of a shop category as templates that are built later, when the shop
 * instantiates them. The coin and ad pages share their parts: a header with a tally, a grid of
 * cells and an offer at the foot that unlocks a random item. The town page instead has one place
 * for each town and the daily banner below. Pages with cells publish their holder through
 * ShopPageUIRefs, which is how the shop's own code learns where cells belong.
 */
#include "content/shop/shop_pages.h"

#include "content/shop/item_table.h"
#include "content/ui/builders.h"
#include "game/meta/shop/shop_page_organizer.h"
#include "game/meta/shop/sub_unlock_random_rewarded_item_button.h"
#include "game/meta/shop/unlocked_items_text.h"
#include "kits/shop/unlock/unlock_random_coin_item_button.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec2;
using game::TownType;
using Velkor::Orvan::Shop::ShopPage;
using Velkor::Orvan::Shop::ShopPageUIRefs;
using Velkor::Orvan::Shop::UnlockRandomCoinItemButton;
using Velkor::Orvan::Shop::UnlockRandomItemButton;

constexpr float kWidth = 480;
constexpr float kHintWidth = 400;
constexpr float kHeaderHeight = 48;
constexpr float kSpacing = 12;
// Three of these and two gaps fill the page: 3 * 152 + 2 * 12 = 480.
const Vec2 kCellSize{152, 132};
// Four towns and three gaps fill the same width: 4 * 111 + 3 * 12 = 480.
const Vec2 kTownCellSize{111, 132};
const Vec2 kOfferSize{340, 78};

/// Words that lie over a button and outlast it: they sink with its face, and fade while it is away.
class LooseCaption final : public ui::OnWidget<engine::Behaviour> {
 public:
  explicit LooseCaption(ui::Widget& face) : _face(face) {}

 private:
  // Runs after the frame's other work, so the words take the place the face has reached in this
  // frame. The widget's position and the transform's local offset are added, since the face can be
  // moved through either. While the face is inactive, the words return to zero at half strength.
  void OnAfterFrame() override {
    const bool offered = _face->object().activeInHierarchy();
    widget().SetPosition(offered ? _face->position() + Vec2(_face->transform().localPosition()) : Vec2(0));
    object().Require<ui::CanvasGroup>().SetAlpha(offered ? 1 : .5f);
  }

  engine::Ref<ui::Widget> _face;
};

Box Header(SceneObject& page, const std::string& key, engine::Color color) {
  const Box header = Box(page, "Header").Sized(kWidth - 8, kHeaderHeight).At(ui::kTop, 0, -2);
  Text(header, key, theme::kSmall).Filling().Aligned(ui::kLeftSide).Spaced().Colored(color);
  return header;
}

// The tally fills the whole header and is aligned right, so it shares the line with the title on
// the left. Its text is empty until UnlockedItemsText, told the category and the town, writes the
// count.
void AddTally(SceneObject& header, const std::string& category, TownType town) {
  const Text tally = Text::Literal(header, "Tally", {}, theme::kSmall)
                         .Filling()
                         .Aligned(ui::kRightSide)
                         .Colored(theme::kMuted);
  auto& count = tally.Add<game::UnlockedItemsText>();
  count.category = category;
  count.type = town;
}

Box Grid(SceneObject& page, int rows) {
  // There is one gap fewer than there are rows: three rows take 3 * 144 - 12 = 420, and two take
  // 276.
  const float height = static_cast<float>(rows) * (kCellSize.y + kSpacing) - kSpacing;
  const Box cells = Box(page, "Cells").Sized(kWidth, height).At(ui::kTop, 0, -kHeaderHeight);
  auto& grid = cells.Add<ui::GridLayout>();
  grid._cellSize = kCellSize;
  grid._spacing = Vec2(kSpacing);
  grid._constraint = ui::GridLayout::Constraint::FixedColumnCount;
  grid._constraintCount = 3;
  grid._alignment = ui::kTop;
  // Grid adds the page's ShopPageUIRefs itself, so call it once for a page and add no second one
  // elsewhere.
  page.Add<ShopPageUIRefs>().cellsHolder = cells.object();
  return cells;
}

/// The object of a random unlock, which finds its page three levels up.
Box Offer(SceneObject& page) {
  const Box footer = Box(page, "Footer").Sized(kOfferSize.x, kOfferSize.y).At(ui::kBottom, 0, 18);
  // The middle box only adds depth. From RandomUnlock the way up is Offers, Footer, page, and
  // taking out a level would make the unlock stop at the wrong object.
  return Box(Box(footer, "Offers"), "RandomUnlock");
}

void AddCoinOffer(SceneObject& page) {
  const Box offer = Offer(page);
  // What is left in view while the player cannot pay.
  Panel(offer, "Plate", theme::kSunk);
  const Button buy = Button::Blank(offer, "Buy", Tone::Coins).Filling();

  // The words are a sibling of the button, built after it, so they lie on top and stay in view
  // when the button is switched off. The CanvasGroup must be there for LooseCaption, which sets
  // its alpha every frame.
  const Box words = Row(offer, "Words", 10).Filling(theme::kMargin, 0);
  words.Add<ui::CanvasGroup>();
  words.Add<LooseCaption>(buy.face().widget());
  const engine::Color shadow = theme::kInk.WithAlpha(.3f);
  Text(words, "shop.random", 29).Shadowed(shadow);
  Icon(Panel(words, "Coin", theme::kInk.WithAlpha(.25f), Panel::kRound).Sized(42, 42), Symbol::Coin, 36);

  // The unlock sits on the offer and not on the button, so switching the button off leaves it
  // active. It is given the price label to fill, and the button.
  auto& unlock = offer.Add<UnlockRandomCoinItemButton>();
  unlock.priceText = Text::Literal(words, "Price", {}, theme::kLarge).Shadowed(shadow).label();
  unlock._button = buy.OnClick(unlock, &UnlockRandomItemButton::Onclick).button();
}

// Here the caption and the icon are part of the button, with no plate behind it, so the whole
// offer goes from view with the button.
void AddAdOffer(SceneObject& page) {
  const Box offer = Offer(page);
  auto& unlock = offer.Add<game::SubUnlockRandomRewardedItemButton>();
  const Button watch = Button(offer, "common.free", Tone::Ad).Named("Watch").WithIcon(Symbol::Ad).Filling();
  PopIn(watch);
  unlock._button = watch.OnClick(unlock, &UnlockRandomItemButton::Onclick).button();
}

void BuildCoinPage(SceneObject& page, const std::string& category) {
  AddTally(Header(page, TownTextKey(TownType::Default), theme::kYellow), category, TownType::Default);
  Grid(page, 3);
  AddCoinOffer(page);
}

void BuildAdPage(SceneObject& page, const std::string& category) {
  AddTally(Header(page, TownTextKey(TownType::Rewarded), engine::Color::Hex(0xb99cff)), category,
           TownType::Rewarded);
  const Box cells = Grid(page, 2);
  // The hint takes the place of a third row: it starts 276 + 12 = 288 below the grid's top and is
  // one cell high, so it ends at 420, as the coin page's grid does.
  Text(page, "shop.rare_hint")
      .Sized(kHintWidth, kCellSize.y)
      .Below(cells, kSpacing)
      .Wrapped()
      .Colored(theme::kMuted);
  AddAdOffer(page);
}

void BuildTownPage(SceneObject& page, const engine::Template& dailyBanner) {
  constexpr float kCaptionHeight = 36;
  Header(page, "shop.towns", theme::kTeal);
  const Box towns = Row(page, "Towns", kSpacing)
                        .Sized(kWidth, kTownCellSize.y + kCaptionHeight)
                        .At(ui::kTop, 0, -kHeaderHeight);

  // The cells arrive in a box of their own, and each is then handed to its town.
  const Box arrivals(page, "Cells");
  page.Add<ShopPageUIRefs>().cellsHolder = arrivals.object();
  auto& sections = page.Add<game::ShopPageOrganizer>().contents;
  // `contents` is indexed by the number of the town type. The slots below NewYork get the arrivals
  // box, so cells of those types stay there. The loop then appends, so it must name the towns in
  // the order of the enum and without gaps, or cells land under the wrong town.
  sections.assign(static_cast<std::size_t>(TownType::NewYork), arrivals.object());
  for (const TownType town : {TownType::NewYork, TownType::Paris, TownType::Tokyo, TownType::Rio}) {
    const Box column = Box(towns, "Town").Sized(kTownCellSize.x, kTownCellSize.y + kCaptionHeight);
    sections.emplace_back(Box(column, "Place").Sized(kTownCellSize.x, kTownCellSize.y).At(ui::kTop).object());
    Text(column, TownTextKey(town), 18)
        .Sized(kTownCellSize.x, kCaptionHeight)
        .At(ui::kBottom, 0, -3)
        .Colored(theme::kMuted);
  }

  const Box place =
      Box(page, "DailyBanner").Sized(kShopBannerSize.x, kShopBannerSize.y).Below(towns, 2 * kSpacing);
  place.object().Instantiate(dailyBanner);
}

}  // namespace

std::vector<ShopPage> ShopPages(const std::string& category, const engine::Template& dailyBanner) {
  // The lambda copies the builder and its argument, because the template is run after ShopPages
  // has returned and the caller's references may be gone. The page's name is the shelf's number as
  // text.
  const auto page = [](ShopShelf shelf, auto build, auto argument) {
    return ShopPage{.name = std::to_string(static_cast<int>(shelf)),
                    .pageTemplate = {"Page", [=](SceneObject& root) { build(Box(root), argument); }}};
  };
  return {page(ShopShelf::ForCoins, BuildCoinPage, category), page(ShopShelf::ForAds, BuildAdPage, category),
          page(ShopShelf::OfTowns, BuildTownPage, dailyBanner)};
}

}  // namespace content
