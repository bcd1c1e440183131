/*
 * Tests pieces that the shop lends to other screens: finding items by town, showing a figure's
 * picture on a foreign canvas, and scrolling a child into view. The fixture launches the game and
 * adds an empty canvas for the tests to build on. The picture tests follow a figure and its
 * texture from the first request until both are let go.
 */
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "foundation/util/ui/rect_visibility.h"
#include "game/meta/preview/skin_presentation.h"
#include "game/meta/shop/shop_item_displayer.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "game/meta/shop/sub_shop_item_ui.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using namespace engine;

class ShopParts : public GameTest {
 protected:
  ShopParts() {
    Launch();
    canvas = NewObject().Add<ui::Canvas>().object();
  }

  Ref<SceneObject> canvas;
};

TEST_F(ShopParts, ItemsAreFoundByTownAndLieInTheirTownsPlace) {
  EXPECT_EQ(shop().GetAvailableShopItemByTownAndCategory(TownType::Default, kTags)->id, "tag_star");
  EXPECT_FALSE(shop().GetAvailableShopItemByTownAndCategory(TownType::Tokyo, kSkins));
  // The samurai is found only by the search for locked items; the search for available ones has
  // just come back empty for the same town and category.
  const auto samurai = shop().GetLockedShopItemByTownAndCategory(TownType::Tokyo, kSkins);
  EXPECT_EQ(samurai->id, "skin_samurai");
  EXPECT_TRUE(samurai->GetSubShopItemUI()->object().parent()->parent()->FindChild("shop.town.Tokyo"));
}

TEST_F(ShopParts, APrizePerformsOnAnotherScreenWhileGameTimeStandsStill) {
  auto& displayer = canvas->AddChild("Prize").Add<ShopItemDisplayer>();
  displayer.rawImg = displayer.object().Add<ui::TextureImage>();
  const ShopItemPtr fox = shop().GetItem("skin_fox");
  displayer.SetItem(fox);
  EXPECT_TRUE(displayer.rawImg->texture());

  Time::SetScale(0);
  shop().StartTask(SkinPresentation::Begin(fox));
  // Game time is stopped, yet the animation must get ahead during this second, so the performance
  // cannot depend on the scaled clock.
  RunSeconds(1);
  // This handle turns empty once the animator is destroyed, which the check after the switch to a
  // tag relies on.
  const auto animator = fox->shopItemUi->GetFirstAnimator();
  EXPECT_EQ(animator->CurrentState().name, "PreviewTrail");
  EXPECT_GT(animator->CurrentState().normalizedTime, 0);

  SkinPresentation::End(fox);
  EXPECT_NE(animator->CurrentState().name, "PreviewTrail");
  displayer.SetItem(shop().GetItem("tag_paw"));
  RunFrames(2);
  // With the shop closed, a figure that nothing shows is not kept.
  EXPECT_FALSE(animator);
  EXPECT_EQ(displayer.rawImg->color().a, 0);
}

TEST_F(ShopParts, AScreenKeepsTheLastPictureOfAFigureUntilItIsHiddenAndThenLetsItGo) {
  auto& image = canvas->AddChild("Prize").Add<ui::TextureImage>();
  const ShopItemPtr fox = shop().GetItem("skin_fox");
  shop().StartRendering(fox, ShopItemStatus::Unlocked, {.rawImage = image});
  // A weak pointer, so that the test does not itself keep the picture alive and spoil the check
  // for its release.
  const std::weak_ptr<Texture> picture = image.texture();
  ASSERT_FALSE(picture.expired());

  // As a screen that fades out after it has let the figure go.
  shop().StopRendering(fox, ShopItemStatus::Unlocked, image);
  RunFrames(3);
  EXPECT_EQ(image.texture(), picture.lock());
  canvas->SetActive(false);
  RunFrames();
  EXPECT_FALSE(image.texture());
  // A texture that is given back may wait in the pool for its next user. Emptying the pool shows
  // that nobody else still holds it.
  RenderTexture::LetGoOfSpares();
  EXPECT_TRUE(picture.expired());

  // One that shows the figure again by then keeps it.
  canvas->SetActive(true);
  shop().StartRendering(fox, ShopItemStatus::Unlocked, {.rawImage = image});
  shop().StopRendering(fox, ShopItemStatus::Unlocked, image);
  // The second start must cancel the release that the stop left pending; otherwise hiding the
  // canvas would clear the picture.
  shop().StartRendering(fox, ShopItemStatus::Unlocked, {.rawImage = image});
  canvas->SetActive(false);
  RunFrames(2);
  EXPECT_TRUE(image.texture());
}

TEST_F(ShopParts, ScrollsEitherWayUntilAChildIsOnScreen) {
  auto& scroll = canvas->AddChild("Scroll").Add<ui::ScrollView>();
  scroll._content = ui::Widget::Of(scroll.object().AddChild("List")).Pin(ui::kTop, {}, {500, 3000});
  // The first row, at a depth of 2400, makes the list scroll down. The second, at 300, is then out
  // of view above and makes it scroll back up.
  for (const float depth : {2400.f, 300.f}) {
    ui::Widget& row =
        ui::Widget::Of(scroll._content->object().AddChild("Row")).Pin(ui::kTop, {0, -depth}, {400, 100});
    EXPECT_FALSE(foundation::HullanRectTrasformExtensions::IsVisible(row));
    shop().ScrollTo(scroll, row);
    RunSeconds(1);
    EXPECT_TRUE(foundation::HullanRectTrasformExtensions::IsFullyVisible(row)) << depth;
  }
}

}  // namespace
}  // namespace game
