/*
 * Lays out and draws widgets, then checks their rectangles or counts pixels in the picture taken.
 * The canvas comes from WidgetTest and measures 540 by 960 units, one pixel each, so a widget's
 * rectangle also serves as a rectangle of the picture until a test changes the window. Expected
 * counts are mostly plain areas worked out from the sizes given.
 */
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/storage/data_value.h"
#include "engine/storage/files.h"
#include "engine/ui/label.h"
#include "engine/ui/language.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/world_text.h"
#include "tests/engine/ui/widget_test.h"

namespace engine::ui {
namespace {

using Widgets = WidgetTest;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// How many pixels of the rectangle are as red as that.
int CountRed(const Bitmap& picture, Rect rect, float least = .5f, float most = 1) {
  int count = 0;
  const Bitmap part = picture.Cropped(rect.min(), rect.size());
  // The red channel alone is read, so white counts as well as red.
  for (Pixel pixel : part.pixels()) count += pixel.color().r >= least && pixel.color().r <= most;
  return count;
}

TEST_F(Widgets, RectanglesFollowAnchorsAndTheWindowEvenWhileInactive) {
  // The canvas is off and no frame runs in this test, so rectangles have to be right whenever they
  // are asked for.
  canvas.SetActive(false);
  Widget& lower =
      Widget::Of(canvas.AddChild("Lower")).SetAnchors({0, 0}, {1, .5f}).SetOffsets({10, 20}, {-30, -40});
  const Widget& backdrop = Widget::Of(canvas.AddChild("Backdrop")).SetBleeding(true);
  // The width is 540 - 10 - 30; the height is half of 960, less 20 and 40.
  EXPECT_EQ(lower.size(), Vec2(500, 420));

  host().window = {3000, 1920};
  // The height doubles the scale, so the canvas is 1080 wide and starts at (3000 - 1080) / 2 =
  // 960. The left edge is then 960 + 2 * 10 = 980, and the top 40 + 2 * 420 = 880. The corners run
  // clockwise from the bottom left.
  EXPECT_EQ(lower.WorldCorners(), (std::array<Vec2, 4>{{{980, 40}, {980, 880}, {1980, 880}, {1980, 40}}}));
  EXPECT_EQ(backdrop.windowRect(), (Rect{0, 0, 3000, 1920}));
}

TEST_F(Widgets, GridsAndRowsPlaceTheirActiveChildren) {
  SceneObject& grid = NewWidget(canvas, "Grid", {0, 0, 320, 210});
  grid.Add<GridLayout>()._spacing = {10, 10};
  // Child 1 is inactive and takes no cell. Three cells of 100 with gaps of 10 fill the width of
  // 320, so child 2 moves up to the second cell of the top row and child 4 begins the bottom row.
  for (int i = 0; i < 5; ++i) NewWidget(grid, "Cell", {}).SetActive(i != 1);

  SceneObject& row = canvas.AddChild("Row");
  Widget::Of(row).Pin(kBottomRight, {}, {0, 40});
  row.Add<RowLayout>(10)._fitsContent = true;
  const Widget& icon = NewWidget(row, "Icon", {0, 0, 40, 40}).Require<Widget>();
  const auto& label = row.AddChild("Text").Add<Label>("1240");
  RunFrames();

  EXPECT_EQ(grid.Child(2).Require<Widget>().windowRect(), (Rect{110, 110, 100, 100}));
  EXPECT_EQ(grid.Child(4).Require<Widget>().windowRect(), (Rect{0, 0, 100, 100}));
  // The row ends at the right edge, 540. The icon starts before it by the label's width, the gap
  // of 10 and its own 40.
  EXPECT_NEAR(icon.windowRect().x, 540 - label.PreferredSize().x - 50, 1e-3);
}

TEST_F(Widgets, TextIsKernedMarkedWrappedAndShrunk) {
  const auto width = [](std::string_view text) { return TextLayout::Natural(text, {}, true, {}).size.x; };
  EXPECT_LT(width("AV"), width("A") + width("V") - 1);
  // The alpha and bold marks add no width, and the H at half size counts half: 1 + .5 + 1.
  EXPECT_FLOAT_EQ(width("<alpha=#80><b>H</b><size=50%>H</size>H"), 2.5f * width("H"));
  EXPECT_GT(width("<size=x>"), 0) << "what is no mark is text";
  // Neither byte is whole UTF-8: 0xff can't begin a character, and 0xe8 begins one of three bytes
  // that is cut off. They must still take up room.
  EXPECT_GT(width("\xff\xe8"), 0);

  // Just wide enough for two words, so the third wraps; with the line break that makes three
  // lines.
  const Vec2 room(width("one two") + 1, 100);
  const TextLayout wrapped = TextLayout::Natural("one two one\nx", {.wraps = true}, true, room);
  EXPECT_FLOAT_EQ(wrapped.size.x, width("one two"));
  // The first line counts .66 of the size 24 and the two further ones 1.2 each, 73.44 in all.
  EXPECT_NEAR(wrapped.size.y, 24 * (.66 + 2 * 1.2), .01);
  // Passes from 94 to 100 percent of the room: the text must fit, yet not be shrunk much more than
  // it needs.
  EXPECT_NEAR(TextLayout::Fitted("one two one two", {}, true, room).size.x, room.x * .97, room.x * .03);
}

TEST_F(Widgets, LabelsFollowTheLanguageWhichIsKept) {
  auto& label = canvas.Add<Label>();
  label.SetKey("common.yes");
  Language::SetCurrent("French");
  // An unknown language must leave the one before it in place.
  Language::SetCurrent("Klingon");
  EXPECT_EQ(label.text(), "OUI");
  // The argument looks like a placeholder itself and must come out as it is, not be filled in
  // again.
  EXPECT_EQ(Language::Text("common.gain", "{0}"), "+{0}");
  ExpectError("no.such.key");
  EXPECT_EQ(Language::Text("no.such.key"), "no.such.key");

  StartEngine();
  EXPECT_EQ(Language::current(), "French");
}

TEST_F(Widgets, AChineseGlyphIsDrawnAndIsSharpInEveryWindow) {
  NewWidget(canvas, "Text", {100, 100, 100, 100}).Add<Label>("中", TextStyle{.size = 80});
  for (int scale : {1, 2}) {
    host().window = IVec2(540, 960) * scale;
    const Bitmap picture = TakePicture();
    // Counts where dark turns bright along one row of pixels. The row crosses the left side, the
    // middle stroke and the right side of the character, hence three.
    int strokes = 0;
    for (int x = 100 * scale; x < 200 * scale; ++x)
      strokes += picture.Get({x, 156 * scale}).r > .5f && picture.Get({x - 1, 156 * scale}).r <= .5f;
    EXPECT_EQ(strokes, 3) << "the box of a missing glyph would have two";
    // Allows one half-covered pixel on either side of each of the three strokes. The limit doesn't
    // grow with the window, so a glyph merely enlarged for the bigger one would fail by its blur.
    EXPECT_LE(CountRed(picture, Rect(100 * scale, 156 * scale, 100 * scale, 1), .05f, .95f), 6);
  }
}

// The fallback typeface is several megabytes, of which a run shows a few characters: what is read of it is
// read into memory, and no map of the file stays with the process.
TEST_F(Widgets, TheFallbackTypefaceIsReadAPieceAtATime) {
  NewWidget(canvas, "Text", {100, 100, 100, 100}).Add<Label>("正在加载中", TextStyle{.size = 80});
  TakePicture();
  const std::string fallback = DataValue::Load("fonts.json")["fallback"].AsText();
  const std::string maps = ReadFile("/proc/self/maps").value_or("");
  // An empty list would let the next check pass without having looked at anything.
  ASSERT_FALSE(maps.empty());
  EXPECT_EQ(maps.find(fallback), std::string::npos);
}

TEST_F(Widgets, GlyphsThatAPageGainsAfterItIsFirstDrawnWithShowToo) {
  const TextStyle large{.size = 80};
  Label& first = NewWidget(canvas, "First", {0, 0, 200, 100}).Add<Label>("I", large, kRed);
  // Besides being counted, this picture draws the glyph page before M and W are wanted, so both
  // must join a page already in use.
  EXPECT_GT(CountRed(TakePicture(), {0, 0, 200, 100}), 100);

  // In one frame, on either side of a picture, so that the page is drawn with twice.
  first.SetText("IM");
  NewImage(canvas, "Between", {300, 300, 10, 10}, kBlue);
  NewWidget(canvas, "Second", {200, 0, 200, 100}).Add<Label>("W", large, kRed);
  const Bitmap picture = TakePicture();
  EXPECT_GT(CountRed(picture, {100, 0, 100, 100}), 100) << "the M";
  EXPECT_GT(CountRed(picture, {200, 0, 200, 100}), 100) << "the W";
}

TEST_F(Widgets, AGlyphPageReadsTheSameBeforeAndAfterItsGlyphsAreSent) {
  NewWidget(canvas, "Text", {0, 0, 200, 100}).Add<Label>("I", TextStyle{.size = 80}, kRed);
  TakePicture();
  const Glyph glyph = TextLayout::Natural("M", {}, false, Vec2(100)).glyphs.at(0).glyph;
  // M has not been drawn so far, so its pixels are looked at before a draw can have sent them.
  const AtlasGlyph& found = PerEngine<GlyphAtlas>().Find({glyph, 40});
  ASSERT_TRUE(found.page);
  const auto inkAt = [&](const Bitmap& page) {
    int ink = 0;
    // The uv rectangle is in fractions of the page, so 1024 a side turns it into pixels.
    const Bitmap glyphAndMargin =
        page.Cropped(IVec2(found.uv.min() * 1024.f), IVec2(found.uv.size() * 1024.f));
    for (Pixel pixel : glyphAndMargin.pixels()) {
      // Colour stays white even where nothing is inked; the shape is in the alpha alone.
      EXPECT_EQ(pixel.r + pixel.g + pixel.b, 3 * 255);
      ink += pixel.a;
    }
    return ink;
  };
  const int unsent = inkAt(found.page->bitmap());
  EXPECT_GT(unsent, 255 * 100);

  host().drawFrames = true;
  RunFrames();
  found.page->Bind(0);
  EXPECT_EQ(inkAt(found.page->bitmap()), unsent);
}

TEST_F(Widgets, ImagesAreRoundedFilledSlicedClippedAndFaded) {
  // A radius far beyond half the side is cut down to it, which makes a disc of radius 50.
  NewImage(canvas, "Disc", {0, 0, 100, 100}, kRed).SetContour({.cornerRadius = 1000});
  NewImage(canvas, "Ring", {100, 0, 100, 100}, kRed).SetContour({.ringWidth = 10});
  for (auto [mode, x] : {std::pair{FillMode::Rightward, 200.f}, {FillMode::Clockwise, 300.f}}) {
    Image& filled = NewImage(canvas, "Filled", {x, 0, 100, 100}, kRed);
    filled.SetFillMode(mode);
    filled.SetFillAmount(.25f);
  }
  // A red picture with a blue square of 4 by 4 in the middle, from pixel 4 to 7. The borders of 5
  // thus hold 4 red pixels and 1 blue.
  Bitmap frame({12, 12}, kRed);
  for (int i = 0; i < 16; ++i) frame.Set({4 + i % 4, 4 + i / 4}, kBlue);
  NewImage(canvas, "Sliced", {0, 200, 100, 100})
      .SetSprite(Sprite::Of(std::make_shared<Texture>(frame), Vec4(5)));
  SceneObject& window = NewWidget(canvas, "Window", {200, 200, 50, 50});
  window.Add<Clipper>();
  window.Add<CanvasGroup>().SetAlpha(.6f);
  // Larger than the window on every side, so what shows is the clipper's 50 by 50, at .6 of full
  // red.
  NewImage(window, "Large", {-20, -20, 100, 100}, kRed);

  const Bitmap picture = TakePicture();
  EXPECT_NEAR(CountRed(picture, {0, 0, 100, 100}), kPi * 50 * 50, 60);
  EXPECT_NEAR(CountRed(picture, {100, 0, 100, 100}), 100 * 100 - 80 * 80, 8);
  EXPECT_EQ(CountRed(picture, {200, 0, 100, 100}), 2500);
  // The clockwise quarter starts at the top and fills the upper right. The next count, over the
  // whole image, shows that nothing else is filled.
  EXPECT_EQ(CountRed(picture, {350, 50, 50, 50}), 2500);
  EXPECT_EQ(CountRed(picture, {300, 0, 100, 100}), 2500);
  // Borders keep their size while the middle stretches, so the red rim stays 4 wide and the blue
  // spans 100 - 2 * 4 = 92.
  EXPECT_EQ(CountRed(picture, {0, 200, 100, 100}), 100 * 100 - 92 * 92);
  // The rectangle reaches 50 beyond the window on each side, to catch what the clipper lets out.
  EXPECT_EQ(CountRed(picture, {150, 150, 150, 150}, .58f, .62f), 2500);

  for (IVec2 odd : {IVec2(1, 1), IVec2(3000, 200)}) {
    host().window = odd;
    EXPECT_EQ(TakePicture().size(), odd);
  }
}

TEST_F(Widgets, AnImageOfARenderTextureShowsWhatLiesBehindUntilSomethingIsDrawnOrWrittenIntoIt) {
  host().drawFrames = true;
  NewImage(canvas, "Ground", {0, 0, 200, 100}, kRed);
  const auto drawnLater = std::make_shared<RenderTexture>(IVec2(8, 8));
  const auto written = std::make_shared<RenderTexture>(IVec2(8, 8));
  written->Replace(Bitmap({8, 8}, kBlue));
  NewWidget(canvas, "DrawnLater", {0, 0, 100, 100}).Add<TextureImage>(drawnLater);
  NewWidget(canvas, "Written", {100, 0, 100, 100}).Add<TextureImage>(written);
  // Nothing has been drawn into this texture yet, so the red ground shows through in full.
  EXPECT_EQ(CountRed(TakePicture(), {0, 0, 100, 100}), 100 * 100);
  EXPECT_EQ(CountRed(TakePicture(), {100, 0, 100, 100}), 0);

  Blit(Texture(Bitmap({8, 8}, kBlue)), *drawnLater);
  EXPECT_EQ(CountRed(TakePicture(), {0, 0, 100, 100}), 0);
}

TEST_F(Widgets, WorldTextShrinksWithDistanceAndHidesBehindTheCamera) {
  NewObject("Camera").Add<Camera>().clear = Camera::Clear::SolidColor;
  auto& text = NewObject("Name").Add<WorldText>();
  text._size = 2;
  text.SetText("HI");
  const auto ink = [&](float z) {
    text.transform().SetPosition({0, 0, z});
    // Centred on the middle of the window, (270, 480), where text straight ahead of the camera
    // appears.
    return CountRed(TakePicture(), {170, 380, 200, 200});
  };
  const int near = ink(10);
  EXPECT_GT(near, 1000);
  // Twice as far is half as wide and half as high, so a quarter of the ink, give or take a tenth
  // of that.
  EXPECT_NEAR(ink(20), near / 4, near / 40);
  EXPECT_EQ(ink(-10), 0);
}

}  // namespace
}  // namespace engine::ui
