/*
 * Plays pointer and key input to the widgets of a test canvas and checks what they make of it.
 * Buttons made by NewButton write their names into clicks, which shows which of them were clicked
 * and in what order. Points are in window pixels, the same as canvas units until a test resizes
 * the window.
 */
#include "engine/host/input.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/paged_scroller.h"
#include "engine/ui/probe.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/widget_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Pointer : public WidgetTest {
 protected:
  SceneObject& NewButton(SceneObject& parent, const std::string& name, Rect rect) {
    SceneObject& object = NewImage(parent, name, rect).object();
    // The name is copied because the handler outlives this call.
    object.Add<Button>().OnClick.Add([this, name] { clicks.push_back(name); });
    return object;
  }

  std::vector<std::string> clicks;
};

TEST_F(Pointer, AClickIsAPressAndAReleaseOnTheSameButton) {
  const auto& button = NewButton(canvas, "A", {100, 100, 100, 100}).Require<Button>();
  NewButton(canvas, "B", {200, 100, 100, 100});

  Press({150, 150});
  EXPECT_TRUE(button.pressed());
  // The pointer now lies over B, but the press began on A, so the release must click neither.
  MoveTo({250, 150});
  EXPECT_FALSE(button.pressed());
  Release();
  EXPECT_THAT(clicks, IsEmpty());

  // A long way, but it starts and ends within A, so it is still a click.
  Drag({110, 150}, {190, 150});
  EXPECT_THAT(clicks, ElementsAre("A"));
}

TEST_F(Pointer, WhatMakesAButtonDeafAndWhetherItStillShieldsWhatIsBehind) {
  struct Case {
    const char* what;
    std::function<void(SceneObject&)> change;
    std::vector<std::string> clicked;
  };
  // The last case turns the event system off and nothing here turns it on again, so new cases
  // belong before it.
  const std::vector<Case> cases{
      {"nothing", [](SceneObject&) {}, {"Front"}},
      {"flat in z", [](SceneObject& o) { o.transform().SetLocalScale({1, 1, 0}); }, {"Front"}},
      {"faded out", [](SceneObject& o) { o.Add<CanvasGroup>().SetAlpha(0); }, {"Front"}},
      {"not interactable", [](SceneObject& o) { o.Child(0).Require<Button>().SetInteractable(false); }, {}},
      {"deaf group", [](SceneObject& o) { o.Add<CanvasGroup>().SetInteractable(false); }, {}},
      {"open group", [](SceneObject& o) { o.Add<CanvasGroup>().SetBlocksPointer(false); }, {"Back"}},
      {"scaled away", [](SceneObject& o) { o.transform().SetLocalScale({0, 0, 0}); }, {"Back"}},
      {"slid away", [](SceneObject& o) { o.transform().SetLocalPosition({30, 0, 0}); }, {"Back"}},
      {"turned away",
       [](SceneObject& o) { o.transform().SetLocalRotation(FromEuler({0, 0, 90})); },
       {"Back"}},
      {"inactive", [](SceneObject& o) { o.SetActive(false); }, {"Back"}},
      {"clipped", [](SceneObject& o) { o.Add<Clipper>(); }, {"Back"}},
      {"on a lower canvas", [](SceneObject& o) { o.Add<Canvas>(-1); }, {"Back"}},
      {"events off", [](SceneObject&) { EventSystem::Current().SetEnabled(false); }, {}},
  };
  // Fills the window, so a tap that Front lets through lands here. An empty list therefore means
  // that Front took the tap without clicking.
  NewButton(canvas, "Back", {0, 0, 540, 960});
  for (const auto& [what, change, clicked] : cases) {
    SceneObject& holder = NewWidget(canvas, "Holder", {100, 100, 100, 20});
    // Sticks out of its holder by 50 on either side, from 50 to 250 in the window. The tap at x =
    // 60 hits the part outside, which is why a clipper on the holder, or a slide of 30, exposes
    // Back.
    NewButton(holder, "Front", {-50, 0, 200, 20});
    change(holder);
    clicks.clear();
    Tap({60, 110});
    EXPECT_EQ(clicks, clicked) << what;
    // Gone at once, so that the next case doesn't find this Front in the way.
    holder.DestroyNow();
  }
}

TEST_F(Pointer, ASwallowedPressNeverClicksAndAHandlerMayDestroyItsButton) {
  SceneObject& object = NewButton(canvas, "A", {0, 0, 100, 100});
  bool swallowing = false;
  Engine::Current().Every(Phase::Intercept, [&] {
    if (swallowing) Input::SwallowPointer();
  });
  Press({50, 50});
  // Swallowing lasts for the one frame between press and release, and that must be enough to void
  // the click.
  swallowing = true;
  RunFrames();
  swallowing = false;
  Release();
  EXPECT_THAT(clicks, IsEmpty());

  // Added after the handler that records the name, so the first tap is recorded before the button
  // goes. The second tap finds nothing there.
  object.Require<Button>().OnClick.Add([&] { object.DestroyNow(); });
  Tap({50, 50});
  Tap({50, 50});
  EXPECT_THAT(clicks, ElementsAre("A"));
}

TEST_F(Pointer, ButtonsAreFoundInAnyWindowAndTheProbeSaysWhyNot) {
  NewButton(canvas, "Corner", {0, 0, 40, 40});
  // The button's centre is at (20, 20) on the canvas. In the second window the scale is one half
  // and the canvas 270 wide, so it starts at (3000 - 270) / 2 = 1365 and the centre is at 1375. In
  // the third the width sets the scale, again one half, and the corner stays in the window's own.
  for (auto [window, centre] :
       {std::pair{IVec2(1080, 1920), Vec2(40, 40)}, {{3000, 480}, {1375, 10}}, {{270, 960}, {10, 10}}}) {
    host().window = window;
    EXPECT_EQ(CentreOf("Canvas/Corner"), centre);
    TapWidget(*this, "Corner");
  }
  EXPECT_EQ(clicks.size(), 3);

  NewImage(canvas, "Cover", {0, 0, 100, 100});
  // The cover lies over the button, so the tap is refused with an error that names it.
  EXPECT_THAT([&] { TapWidget(*this, "Corner"); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"Cover\"")));
}

TEST_F(Pointer, TogglesFlipAndSlidersFollow) {
  auto& toggle = NewImage(canvas, "Toggle", {0, 0, 50, 50}).object().Add<Toggle>();
  toggle.SetMark(toggle.object().AddChild("Mark"));
  TapWidget(*this, "Toggle");
  EXPECT_TRUE(toggle.on() && IsShown("Mark"));

  auto& slider = NewImage(canvas, "Slider", {100, 100, 200, 20}).object().Add<Slider>();
  slider.SetRange(10, 20);
  // A quarter of the way from 100 to 300, so a quarter of the way from 10 to 20.
  Tap({150, 110});
  EXPECT_FLOAT_EQ(slider.value(), 12.5f);
  // Leaves the slider both sideways and upwards; the value still follows and stops at the end of
  // the range.
  Drag({150, 110}, {500, 400});
  EXPECT_FLOAT_EQ(slider.value(), 20);
}

TEST_F(Pointer, SwipesTurnPagesThatWereAddedWhileInactiveAndClickNothing) {
  SceneObject& view = NewImage(canvas, "View", {0, 0, 500, 300}).object();
  auto& scroller = view.Add<PagedScroller>();
  scroller._content = Widget::Of(view.AddChild("Pages"));
  scroller._pagination = canvas.AddChild("Dots");
  std::vector<int> turns;
  scroller.OnPageChanged.Add([&](int page) { turns.push_back(page); });
  view.SetActive(false);
  for (const char* name : {"0", "1", "2"}) {
    NewButton(scroller._content->object(), name, {});
    scroller._pagination->AddChild("Dot").Add<Toggle>();
  }
  // Turned while the view is off; the change still counts as the first of turns.
  scroller.ChangePage(1);
  view.SetActive(true);
  // Hits the button on page 1. Its single entry in clicks also shows that the drags below clicked
  // nothing.
  Tap({250, 100});

  // From page 1: a swipe to page 2, another past the last page, 60 pixels over 60 frames, which is
  // too slow, and the same 60 in 3 frames, which turns back to page 1.
  for (auto [distance, frames] : {std::pair{-200, 10}, {-200, 10}, {60, 60}, {60, 3}}) {
    Drag({250, 100}, {250 + distance, 100}, frames);
    RunSeconds(1);
  }
  EXPECT_THAT(turns, ElementsAre(1, 2, 1)) << "past the end and a slow nudge turn nothing; a flick does";
  EXPECT_THAT(clicks, ElementsAre("1"));
  EXPECT_EQ(CentreOf("1"), Vec2(250, 150));
  for (int dot = 0; dot < 3; ++dot)
    EXPECT_EQ(scroller._pagination->Child(dot).Require<Toggle>().on(), dot == 1);
}

TEST_F(Pointer, AScrollViewFollowsADragAndSpringsBackWithinItsEnds) {
  SceneObject& view = NewImage(canvas, "View", {0, 0, 200, 400}).object();
  const Widget& content = Widget::Of(view.AddChild("Content")).Pin(kTop, {}, {200, 600});
  view.Add<ScrollView>()._content = view.Child(0).Require<Widget>();

  Press({100, 100});
  MoveTo({150, 180});
  // The content is 200 taller than the view and pinned to its top, so it starts at -200. Dragging
  // up by 80 gives -120, and the 50 sideways are ignored.
  EXPECT_EQ(content.windowRect(), (Rect{0, -120, 200, 600}));
  MoveTo({150, 900});
  Release();
  RunSeconds(2);
  // The drag went far past the end, so the content comes to rest with its bottom on the view's.
  EXPECT_NEAR(content.windowRect().y, 0, .1);
}

TEST_F(Pointer, AnInputFieldEditsWholeCharactersAndOnlyWhileItHasTheKeys) {
  auto& field = NewImage(canvas, "Field", {0, 0, 300, 50}).object().Add<InputField>();
  std::string submitted;
  field.OnSubmitted.Add([&](const std::string& text) { submitted = text; });
  Type("lost");
  TapWidget(*this, "Field");
  Type("aé跑z");
  // Left steps before z and Backspace takes the three-byte character whole. Home and Right go
  // behind a, where Delete takes é. What is left is az with the caret between, ready for the dash.
  for (Key key : {Key::Left, Key::Backspace, Key::Home, Key::Right, Key::Delete}) TapKey(key);
  Type("-");
  TapKey(Key::Enter);
  // Enter has given up the keys, so this must not reach the field.
  Type("lost");
  EXPECT_EQ(submitted, "a-z");
  EXPECT_EQ(field.text(), "a-z");
}

TEST_F(Pointer, ADropDownListsItsOptionsOverEverything) {
  auto& choice = NewImage(canvas, "Choice", {0, 0, 300, 50}).object().Add<DropDown>();
  choice._caption = choice.object().Add<Label>();
  choice.SetOptions({"Red", "Green", "Blue"});
  // Added after the choice and lying right above it, so it would take the taps if the open list
  // were not on top.
  NewButton(canvas, "Above", {0, 50, 300, 300});

  TapWidget(*this, "Choice");
  TapWidget(*this, "Blue");
  EXPECT_EQ(TextOf("Choice"), "Blue");
  TapWidget(*this, "Choice");
  // A tap on the button outside the list closes the list, leaves the choice alone and is not
  // passed on.
  Tap({10, 340});
  EXPECT_FALSE(IsShown("Red"));
  EXPECT_EQ(choice.value(), 2);
  EXPECT_THAT(clicks, IsEmpty());
}

}  // namespace
}  // namespace engine::ui
