/*
 * Checks UI helpers against small scenes and bitmaps with sizes that can be worked out by hand.
 * Layout and touch tests pin widgets to the fixture's canvas by their bottom left corner, so
 * positions read as plain coordinates. The image, colour and palette tests need no canvas and look
 * at pixels and colours directly.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/util/easing/value_extension.h"
#include "foundation/util/image/color_extensions.h"
#include "foundation/util/image/image_extensions.h"
#include "foundation/util/ui/adapt_dpi_drag_threshold.h"
#include "foundation/util/ui/adjust_grid_layout_cell_size.h"
#include "foundation/util/ui/color_palette_scriptable.h"
#include "foundation/util/ui/event_system_extensions.h"
#include "foundation/util/ui/rect_visibility.h"
#include "foundation/util/ui/ui_rotator.h"
#include "tests/support/engine_test.h"

namespace Velkor::Tools {
namespace {

using namespace engine;
using namespace Extensions;
using foundation::ColorExtensions;

constexpr Color kRed{1, 0, 0, 1};

class UiHelpers : public EngineTest {
 protected:
  UiHelpers() { canvas.Add<ui::Canvas>(); }

  ui::Widget& NewWidget(Vec2 corner, Vec2 size) {
    return ui::Widget::Of(canvas.AddChild("Widget")).Pin(ui::kBottomLeft, corner, size);
  }

  SceneObject& canvas = NewObject();
};

TEST_F(UiHelpers, GridCellsFitAndKeepTheirProportions) {
  using enum ui::GridLayout::Constraint;
  struct Case {
    ui::GridLayout::Constraint constraint;
    bool bothAxes;
    Vec2 cell, fitted;
  };
  // In 620 by 230 with gaps of 10, three columns are (620 - 20) / 3 = 200 wide, and three rows are
  // (230 - 20) / 3 = 70 high; the other side follows the 2 to 1 shape. With both axes, 200 by 100
  // would be too high for three rows, so 140 by 70 is used. A cell with a zero side has no shape
  // to keep and stays as it is, as does a free grid.
  for (const Case& each : {Case{FixedColumnCount, false, {100, 50}, {200, 100}},
                           {FixedRowCount, false, {100, 50}, {140, 70}},
                           {FixedColumnCount, true, {100, 50}, {140, 70}},
                           {FixedColumnCount, false, {0, 50}, {0, 50}},
                           {FixedColumnCount, true, {100, 0}, {100, 0}},
                           {Free, true, {100, 50}, {100, 50}}}) {
    SceneObject& object = NewWidget({}, {620, 230}).object();
    // Seven cells in three columns need three rows, which is what limits the height when both axes
    // count.
    for (int i = 0; i < 7; ++i) object.AddChild("Cell");
    auto& fitter = object.Add<ui::GridLayout>().object().Add<UI::AdjustGridLayoutCellSize>();
    ui::GridLayout& grid = fitter.gridlayout();
    fitter.adjustBothAxis = each.bothAxes;
    grid._constraint = each.constraint;
    grid._constraintCount = 3;
    grid._spacing = Vec2(10);
    grid._cellSize = each.cell;
    fitter.UpdateCellSize();
    EXPECT_LT(glm::distance(grid._cellSize, each.fitted), 1e-3) << int(each.constraint) << each.bothAxes;
  }
}

TEST_F(UiHelpers, TheWindowsRightEdgeIsOutside) {
  using Visibility = foundation::HullanRectTrasformExtensions;
  // At 440 the right corners lie at 540 and do not count as visible, although the left ones do.
  for (auto [left, corners] : {std::pair{0.f, 4}, {440.f, 2}, {540.f, 0}})
    EXPECT_EQ(Visibility::CountCornersVisibleFrom(NewWidget({left, 0}, {100, 100})), corners) << left;
  EXPECT_FALSE(Visibility::IsVisible(nullptr));
}

TEST_F(UiHelpers, OnlyButtonsAndImagesTakeATouch) {
  NewWidget({0, 0}, {100, 100}).object().Add<ui::Image>();
  NewWidget({200, 0}, {100, 100}).object().Add<ui::TextureImage>();
  for (auto [x, over] : {std::pair{50.f, true}, {250.f, false}, {450.f, false}}) {
    MoveTo({x, 50});
    EXPECT_EQ(EventSystemExtensions::IsTouchOverUIObject(), over) << x;
  }
  // The pointer still rests over nothing, yet with the event system disabled the answer is true.
  ui::EventSystem::Current().SetEnabled(false);
  EXPECT_TRUE(EventSystemExtensions::IsTouchOverUIObject());
}

TEST_F(UiHelpers, WidgetsSpinRescaleAndSetTheDragThreshold) {
  ui::Widget& widget = NewWidget({}, {100, 50});
  widget.object().Add<UI::UIRotator>();
  RunFrames(30);
  // 90 degrees in 30 frames is 3 a frame, so the tolerance allows for one frame more or less.
  EXPECT_NEAR(ToEuler(widget.transform().rotation()).z, 90, 3.1);

  // Fitting takes the smaller factor: min(300 / 100, 300 / 50) = 3. Covering takes the larger:
  // from 300 by 150 that is max(1, 2) = 2.
  TransformUtils::Rescale(widget, 300, 300);
  EXPECT_EQ(widget.size(), Vec2(300, 150));
  TransformUtils::Rescale(widget, 300, 300, RESCALE_MODE::COVER);
  EXPECT_EQ(widget.size(), Vec2(600, 300));

  auto& threshold = NewObject().Add<Class::AdaptDpiDragThreshold>();
  // The threshold is set on the current event system in whole pixels, and an unknown density of 0
  // must not fail.
  for (auto [density, pixels] : {std::pair{411.f, 33}, {131.25f, 10}, {0.f, 0}}) {
    threshold.UpdatePixelDrag(density);
    EXPECT_EQ(ui::EventSystem::Current().dragThreshold(), pixels);
  }
}

TEST_F(UiHelpers, SpritesNeverReachBeyondTheirTexture) {
  Bitmap pixels({64, 32}, kWhite);
  pixels.Set({60, 30}, kRed);
  // Asked for 100 by 100, but the rectangle is cut to the 64 by 32 the bytes hold.
  const auto sprite = ValueExtension::ToSprite(ImageExtensions::GetBytes(Texture(pixels)), 100, 100);
  EXPECT_EQ(sprite->rect, (Rect{0, 0, 64, 32}));
  // A sprite covering its whole texture gives back that same texture, not a copy.
  EXPECT_EQ(ImageExtensions::GetSpecificTexture(sprite), sprite->texture);

  // From row 16 only 16 of the 99 rows exist. The red pixel moves from y 30 to 30 - 16 = 14.
  sprite->rect = {0, 16, 64, 99};
  const auto upperHalf = ImageExtensions::GetSpecificTexture(sprite);
  EXPECT_EQ(upperHalf->size(), IVec2(64, 16));
  EXPECT_EQ(upperHalf->bitmap().Get({60, 14}), kRed);
  // The tint's alpha of 0 is ignored: the pixel keeps its own.
  EXPECT_EQ(ImageExtensions::Colorize(upperHalf, {0, 1, 0, 0})->bitmap().Get({0, 0}), (Color{0, 1, 0, 1}));

  // The size follows the whole texture, 64 by 32, giving 100 by 50. The rectangle set above, once
  // cut to 64 by 16, would give 100 by 25.
  EXPECT_EQ(ImageExtensions::Rescale(*sprite, 100, 100)->rect, (Rect{0, 0, 100, 50}));
  EXPECT_EQ(ImageExtensions::Rescale(*sprite->texture, 100, 100, RESCALE_MODE::COVER).size(),
            IVec2(200, 100));
  EXPECT_THROW(ImageExtensions::GetBytes(Texture(Bitmap())), ImageError);
}

TEST_F(UiHelpers, ATextHasAStableColour) {
  // Each UTF-16 unit is added to 31 times the sum so far: "ab" is 97 * 31 + 98 = 3105. So é counts
  // as one unit, and the emoji as its two surrogates.
  for (auto [text, hash] : {std::pair{"", 0}, {"ab", 3105}, {"é", 233}, {"😀", 0xd83d * 31 + 0xde00}})
    EXPECT_EQ(ColorExtensions::GetHashCode(text), hash) << text;
  // Compared as 8-bit pixels, so that small float differences do not matter.
  EXPECT_EQ(Pixel::From(ColorExtensions::GetUniqueColor("")), Pixel::From({1, .4f, .4f, 1}));
  // Its hash gives the hue 0.6680, a deep blue, which moves on to 0.8069.
  EXPECT_EQ(Pixel::From(ColorExtensions::GetUniqueColor("ChestRoom", 1)), (Pixel{214, 0, 255, 255}));
}

TEST_F(UiHelpers, APaletteKeepsItsListsInStepAndAppliesSaves) {
  UI::ColorPalette::ColorPaletteScriptable palette;
  const auto text = Material::Unlit("Text", kBlack);
  // A name may stand without a material, but a name already taken is refused.
  palette.AddMaterial("Gone", nullptr);
  palette.AddMaterial("Text", text);
  EXPECT_FALSE(palette.AddMaterial("Text", nullptr));
  EXPECT_EQ(palette.GetCurrentSave().name, "White");
  EXPECT_EQ(text->color(), kBlack);

  // Creating a save does not apply it, and applying one leaves the selection where it was.
  palette.CreateSave("Red", kRed, {"Text", "Text"});
  EXPECT_TRUE(palette.ApplySave("Red"));
  EXPECT_EQ(text->color(), kRed);
  EXPECT_EQ(palette.selectedSave, 0);
  EXPECT_EQ(CountLogged("Material `Gone` is null"), 1);
  // White and Red have the indices 0 and 1, so 2 is the first one past the end.
  EXPECT_THROW(palette.ApplySave(2), std::out_of_range);

  // The argument is itself an element of the list being shortened, so the name has to stay
  // readable until the removal is done. The saves must drop it too, as the check below shows.
  palette.RemoveMaterial(palette.materialNames.front());
  palette.DuplicateCurrentSave("Copy");
  EXPECT_THAT(palette.GetCurrentSave().materialNames, testing::ElementsAre("Text"));
  // With Copy there are three saves, so 3 is out of range. Validate falls back to the first and
  // applies it, which turns the red text white.
  palette.selectedSave = 3;
  palette.Validate();
  EXPECT_EQ(palette.selectedSave, 0);
  EXPECT_EQ(text->color(), kWhite);
}

}  // namespace
}  // namespace Velkor::Tools
