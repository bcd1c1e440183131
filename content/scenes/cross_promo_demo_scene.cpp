/*
 * Builds a page of five buttons with two promotions that start hidden, a square and a banner, and
 * ties them to one InitVideoPlayer. The buttons call that component, which is handed the button
 * column, the square and the banner. Both promotions carry a CrossPromotionSquare view: a tap on
 * the view's button goes to GoToStore, and a resume overlay is made for the view on the page. The
 * cross-promotion manager is added to the scene before the page and its views.
 */
#include "content/cross_promo/promoted_apps.h"
#include "content/scenes/cross_promo_interstitial_scene.h"
#include "content/scenes/demo_scenes.h"
#include "content/scenes/demo_screen.h"
#include "game/tools/demos/init_video_player.h"
#include "sdk/monetization/cross_promotion/cross_promotion_views.h"

namespace content {
namespace {

using engine::SceneObject;
using namespace Velkor::Services::CrossPromotion;

// Going by the format's name, 404 by 434 becomes about 347 by 373, which fits the width of the
// 372-wide column.
constexpr float kSquareScale = .86f;

/// The promoted application's video, under its name, in a white frame.
void BuildSquare(const Box& screen, game::InitVideoPlayer& demo) {
  const CrossPromotionFormat& format = FormatOf(CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434);
  const engine::Vec2 size = engine::Vec2(format.width, format.height) * kSquareScale;
  // The 90 beyond the picture's height make the strip for the title, which takes 60 and stands 14
  // off the bottom edge.
  const Box square =
      Box(screen, "CrossPromoSquare").Sized(size.x, size.y + 90).At(ui::kTop, 0, -150).Hidden();
  auto& view = square.Add<CrossPromotionSquare>();
  view.crossPromoFormat = CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434;
  view.location = "demo square";
  view.shadow = Panel(square, "Shadow", theme::kInk.WithAlpha(.5f)).Soft(14).image();
  const Panel frame = Panel(square, "WhiteContainer", engine::kWhite);
  view.whiteContainer = frame.object();
  const Box picture = Box(frame, "Picture").Sized(size.x - 16, size.y - 16).At(ui::kTop, 0, -8);
  view.videoContainer = picture.Add<ui::TextureImage>();
  view.image = SpriteImage(picture, "Image", nullptr, {}).Filling().image();
  view.gameTitle = Text::Literal(frame, "GameTitle", "", theme::kLarge)
                       .Colored(theme::kInk)
                       .Sized(size.x - 2 * theme::kMargin, 60)
                       .At(ui::kBottom, 0, 14)
                       .label();
  const Panel adIcon =
      Panel(frame, "AdIcon", theme::kYellow, Panel::kRound).Sized(54, 30).At(ui::kTopLeft, 16, -16);
  Text::Literal(adIcon, "Caption", "AD", theme::kSmall).Colored(theme::kInk);
  view.adIcon = adIcon.object();
  view.velkorLogoBackground = Panel(frame, "LogoBackground", theme::kPanel, Panel::kRound)
                                  .Sized(38, 38)
                                  .At(ui::kTopRight, -16, -16)
                                  .object();
  Icon(*view.velkorLogoBackground, Symbol::Star, 24);
  // On the picture and not on the square, so that a tap on the title or on Close does not lead to
  // the store.
  picture.Add<ui::Button>().OnClick.Add(view, &CrossPromotionMediasView::GoToStore);
  // Its parent is the page, not the square, so hiding the square leaves the overlay alone.
  view.resumeOverlay = AddCrossPromoResumeOverlay(screen, view);

  Button::Blank(square, "Close", Tone::Plain)
      .Sized(DemoScreen::kWidth - 20, 72)
      .Below(frame, 30)
      .OnClick(demo, &game::InitVideoPlayer::HideCrossPromoSquare)
      .AddText("Caption", "Close", theme::kBody);
  demo.crossPromoSquare = square.object();
}

/// Across the bottom of the page; the whole of it takes the tap, since its picture does not.
void BuildBanner(const Box& screen, game::InitVideoPlayer& demo) {
  const CrossPromotionFormat& format = FormatOf(CROSSPROMOTION_FORMAT::BANNER_728_90);
  const float width = ui::Canvas::kDesignSize.x - 2 * theme::kMargin;
  // The height keeps the format's proportions and adds 12 for the picture's inset of 6 above and
  // below: at 728 by 90, a width of 500 would give about 62 + 12 = 74.
  const Panel banner = Panel(screen, "CrossPromoBanner", theme::kRaised)
                           .Sized(width, width * format.height / format.width + 12)
                           .At(ui::kBottom, 0, 24)
                           .Solid()
                           .Hidden();
  auto& view = banner.Add<CrossPromotionSquare>();
  view.crossPromoFormat = CROSSPROMOTION_FORMAT::BANNER_728_90;
  view.location = "demo banner";
  view.image = SpriteImage(banner, "Image", nullptr, {}).Filling(6, 6).image();
  view.videoContainer = Box(banner, "Video").Filling(6, 6).Add<ui::TextureImage>();
  banner.Add<ui::Button>().OnClick.Add(view, &CrossPromotionMediasView::GoToStore);
  view.resumeOverlay = AddCrossPromoResumeOverlay(screen, view);
  demo.crossPromoBanner = banner.object();
}

void BuildCrossPromoDemo(SceneObject& root) {
  // These are the formats of the square, the banner and the interstitial scene's view, so the list
  // changes along with theirs.
  AddCrossPromotionManager(
      root, {CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434, CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570,
             CROSSPROMOTION_FORMAT::BANNER_728_90});

  const DemoScreen demo(root, "CrossPromoDemo", "CROSS-PROMOTION");
  auto& test = demo.screen.Add<game::InitVideoPlayer>();
  // The menu is the column by itself; the title, the square and the banner lie outside it.
  test.menu = demo.body.object();
  using Test = game::InitVideoPlayer;
  demo.AddButton("Promoted interstitial", Tone::Ad).OnClick(test, &Test::GetCrossPromoInterstitial);
  demo.AddButton("Game interstitial").OnClick(test, &Test::GetInterstitial);
  demo.AddButton("Square promotion", Tone::Go).OnClick(test, &Test::GetSquare);
  demo.AddButton("Show or hide the banner").OnClick(test, &Test::ShowHideBanner);
  demo.AddButton("Refresh the lists").OnClick(test, &Test::RefreshCrossPromoData);
  BuildSquare(demo.screen, test);
  BuildBanner(demo.screen, test);
}

}  // namespace

engine::Template CrossPromoDemoScene() { return {"CrossPromoDemo", BuildCrossPromoDemo}; }

}  // namespace content
