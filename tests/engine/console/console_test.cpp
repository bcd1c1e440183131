/*
 * Works a console that holds one sample command, first by pressing and submitting to its rows
 * directly, then through taps and keys sent as host input. The command notes each callback in a
 * list, so the tests can check both what happened and in which order. A second behaviour counts
 * the input that gets past the console to the game.
 */
#include "engine/console/console.h"

#include "engine/console/log_view.h"
#include "engine/host/input.h"
#include "engine/reflection/description.h"
#include "engine/scene/behaviour.h"
#include "tests/support/engine_test.h"

namespace engine::console {
namespace {

using testing::ElementsAre;

enum class Pace { Slow, Fast };

struct Spawn final : Command {
  Spawn() : Command("World/Bots/Spawn") {
    reflection::DescribeEnum<Pace>({"Slow", "Fast"});
    reflection::Describe<Spawn>([](auto& type) {
      type.Field("count", &Spawn::count).Field("armed", &Spawn::armed).Field("pace", &Spawn::pace);
      // The choices for this field come from the method described as "Kinds", so the two names
      // must match.
      type.Field("kind", &Spawn::kind, "Kinds").Method("Kinds", &Spawn::Kinds);
    });
  }
  // Gives the 3 that the first test finds before anything is edited.
  void InitDefaultVariables() override { count = 3; }
  void OnVariablesLoaded() override { calls.emplace_back("loaded"); }
  void OnValueChanged(const std::string& variable) override { calls.push_back(variable); }
  void Execute() override {
    // Lets a test make the command fail by setting a negative count.
    if (count < 0) throw std::runtime_error("Too few bots");
    calls.push_back(fmt::format("spawned {}", count));
  }
  std::vector<std::string> Kinds() const { return {"fox", "bee"}; }

  int count = 0;
  bool armed = false;
  Pace pace = Pace::Slow;
  std::string kind;
  std::vector<std::string> calls;
};

/// Stands for the game.
struct Listener final : Behaviour {
  void OnFrame() override {
    presses += Input::pointerPressed();
    // Adds one for each frame in which the key is held, so even one frame of leakage shows.
    escapes += Input::KeyHeld(Key::Escape);
  }
  int presses = 0, escapes = 0;
};

class ConsoleTest : public EngineTest {
 protected:
  ConsoleTest() {
    console.AddCommand(std::make_unique<Spawn>());
    console.Open();
  }

  // The fixture adds a single command, so the front one is it. Another type there would throw
  // std::bad_cast.
  Spawn& spawn() { return dynamic_cast<Spawn&>(*console.commands().front()); }
  Node& Row(std::string_view label) {
    // The view is searched before the toolbar, so a row in the view wins over a tool of the same
    // label.
    for (Node* tree : {&console.view().root(), &console.toolbar()}) {
      if (Node* node = tree->Find(label)) return *node;
    }
    throw std::runtime_error("No row " + std::string(label));
  }
  void TapRow(std::string_view label) {
    // The frames run before the row is looked up, so that its centre belongs to the current
    // layout.
    RunFrames(2);
    Tap(Row(label).centre);
    RunFrames();
  }

  // Member initialisers run before the constructor's body, which already uses the console.
  Console& console = NewObject().Add<Console>();
  Listener& game = NewObject().Add<Listener>();
};

TEST_F(ConsoleTest, ListsCommandsByPathAndEditsTheirVariables) {
  Row("World").Find("Bots")->Find("Spawn")->Press();
  EXPECT_THAT(Row("kind").options, ElementsAre("fox", "bee"));
  EXPECT_THAT(Row("pace").options, ElementsAre("Slow", "Fast"));
  // Each is refused: empty, trailing letters, a fraction, two signs, and a number too large for an
  // int. None of them reports a change either, as the list of calls below shows.
  for (const char* bad : {"", "12x", "1.5", "+-1", "99999999999"}) Row("count").Submit(bad);
  EXPECT_EQ(Row("count").value(), "3");

  // Spaces around the number and a single plus sign are accepted.
  Row("count").Submit(" +12 ");
  Row("pace").Submit("Fast");
  Row("Execute").Press();
  EXPECT_EQ(spawn().pace, Pace::Fast);
  EXPECT_THAT(spawn().calls, ElementsAre("loaded", "count", "pace", "spawned 12"));
  EXPECT_FALSE(console.isOpen());
}

TEST_F(ConsoleTest, IsWorkedByPointerAndKeysThatTheGameNeverSees) {
  TapRow("Spawn");
  TapRow("armed");
  TapRow("kind");
  // Y grows upwards, so this taps 70 below the row's centre, where the choice "bee" is expected.
  Tap(Row("kind").centre - Vec2(0, 70));
  TapRow("count");
  // Typing replaces the old 3: the command spawns 45, not 345. Tapping Execute also commits the
  // text.
  Type("45");
  TapRow("Execute");
  EXPECT_THAT(spawn().calls, ElementsAre("loaded", "armed", "kind", "count", "spawned 45"));
  EXPECT_TRUE(spawn().armed);
  EXPECT_EQ(spawn().kind, "bee");
  EXPECT_EQ(game.presses, 0);

  console.Open();
  Tap({270, 900});
  EXPECT_EQ(game.presses, 1) << "the game stays in reach above the console";

  TapKey(Key::Escape);
  EXPECT_EQ(console.view().title(), "Commands");
  // Sent without a release, so the key is still down after the console closes. The game must not
  // see it even then.
  host().Send({.kind = HostEvent::Kind::KeyPressed, .key = Key::Escape});
  RunFrames(5);
  EXPECT_FALSE(console.isOpen());
  EXPECT_EQ(game.escapes, 0);
}

TEST_F(ConsoleTest, LogsWhatACommandThrowsAndKeepsTheLatestLines) {
  for (std::size_t i = 0; i < LogView::kMostLines; ++i) Log::Info("line {}", i);
  spawn().count = -1;
  ExpectError("Too few bots");
  TapRow("Spawn");
  TapRow("Execute");
  TapRow("Execute");
  TapRow("Log");

  const auto& lines = console.view().root().children;
  EXPECT_EQ(lines.front().label, "line 1");
  EXPECT_THAT(lines.back().label, testing::MatchesRegex("Too few bots.*x2."));
}

TEST_F(ConsoleTest, IsDrawnOverTheLowerPartOfAWindowOfAnySize) {
  for (const IVec2& size : {IVec2(540, 960), IVec2(800, 450)}) {
    host().window = size;
    RunFrames(2);
    const Bitmap picture = TakePicture();
    // The lower left corner belongs to the console, and the upper right one does not.
    EXPECT_EQ(Pixel::From(picture.Get({3, 3})), Pixel::From(console.look.background));
    EXPECT_EQ(Pixel::From(picture.Get(IVec2(Row("Spawn").centre))), Pixel::From(console.look.button));
    EXPECT_NE(Pixel::From(picture.Get(size - 3)), Pixel::From(console.look.background));
  }
}

}  // namespace
}  // namespace engine::console
