/*
 * Checks the course data and the controller that builds a course from it. The first tests load the
 * game's own tables, run a lone runner over each piece and feed the reader faulty entries to see
 * which reason it gives. The later ones use a small set of made-up patterns, so that order,
 * position and mirroring can be worked out by hand. Stages before the tables' end name their
 * patterns, and an empty last entry means a random draw.
 */
#include "content/course/course_tables.h"
#include "content/course/piece_template.h"
#include "tests/game/race/lone_runner_test.h"

namespace game {
namespace {

using content::CourseTables;
using content::Piece;
using engine::DataValue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using CourseTest = LoneRunnerTest;

TEST_F(CourseTest, EveryPieceCanBeRunAndRewardsSteering) {
  const CourseTables tables = CourseTables::Load();
  for (const Piece& piece : tables.tutorial) ExpectRunnable(piece);
  for (const Piece& piece : tables.pieces) ExpectRunnable(piece, {0, 2, 5});
}

TEST_F(CourseTest, SoCanEveryTown) {
  for (const DataValue& town : DataValue::Load("courses/towns.json").Items())
    ExpectRunnable(Piece::Read(town, Piece::Use::Town));
}

TEST_F(CourseTest, TheStagesUseEveryPieceAndTheLastDrawsAtRandom) {
  const CourseTables tables = CourseTables::Load();
  ASSERT_EQ(tables.stages.size(), 30u);
  EXPECT_TRUE(tables.stages.back().PatternIndex.empty());
  std::set<int> used;
  for (const Stage& stage : tables.stages) used.insert(stage.PatternIndex.begin(), stage.PatternIndex.end());
  // Stages refer to pieces by index, and the set drops repeats, so equal sizes mean that no piece
  // in the table is left without a stage.
  EXPECT_EQ(used.size(), tables.pieces.size());
  EXPECT_GE(used.size(), 12u);
}

TEST_F(CourseTest, ABadPieceIsRefusedWithItsFileEntryAndReason) {
  struct Case {
    const char *parts, *reason;
    Piece::Use use = Piece::Use::Tutorial;
  };
  // Each faulty part is added after a sound roof of full width from z 0 to 40, so it alone can
  // cause the refusal. The respawn at z 45, for example, falls into the gap before the roof that
  // starts at 50. The boost at 5.5 is refused although the roof reaches 6, so more than its centre
  // has to fit.
  for (const Case& bad : std::initializer_list<Case>{
           {R"({"ramp": 1})", "is no roof"},
           {R"({"roof": [-6, 6], "z": [60, 50]})", "from the lesser to the greater"},
           {R"({"roof": [-6, 12], "z": [50, 60]})", "further out"},
           {R"({"roof": [-6, 6], "z": [50, 60], "y": -9})", "too near the height"},
           {R"({"roof": [-6, 6], "z": [50, 60], "respawn": [0, 45]})", "stands on no roof"},
           {R"({"boost": 5.5, "z": 10})", "stands on no roof"},
           {R"({"block": [-6, 6], "z": [15, 25], "height": 4})", "inside a wall"},
           {R"({"roof": [1, 6], "z": [50, 60]})", "must end with a roof of full width"},
           {R"({"roof": [-6, 6], "z": [50, 60], "y": -1})", "at y = 0 or above"},
           {R"({"roof": [-6, 6], "z": [50, 60], "y": 1})", "y = 0 in a town", Piece::Use::Town},
           {R"({"boost": 0, "z": 10})", "at least 3", Piece::Use::Normal},
           {R"({"boost": 0, "z": 10})", "at least 6", Piece::Use::Town}}) {
    // Doubled braces come out of the formatting as single ones; only the lone pair is replaced by
    // the faulty part.
    const auto entry = DataValue::Parse(
        fmt::format(R"({{"name": "x", "parts": [{{"roof": [-6, 6], "z": [0, 40]}}, {}]}})", bad.parts),
        "bad.json");
    EXPECT_THAT([&] { Piece::Read(entry, bad.use); },
                ThrowsMessage<engine::DataError>(AllOf(HasSubstr("bad.json"), HasSubstr(bad.reason))));
  }
}

TEST_F(CourseTest, ABadStageIsRefused) {
  for (auto [stage, reason] :
       {std::pair{R"(["alley", "alley"])", "three pieces"}, {R"(["moat"])", "no piece"}}) {
    // The faulty stage comes third, after two empty entries. The tutorial and the pieces are the
    // real ones, so "alley" is refused for the number of pieces, not for its name.
    const auto stages = DataValue::Parse(fmt::format("[[], [], {}]", stage), "stages.json");
    const auto read = [&] {
      CourseTables::Read(DataValue::Load("courses/tutorial.json"), DataValue::Load("courses/pieces.json"),
                         stages);
    };
    EXPECT_THAT(read, ThrowsMessage<engine::DataError>(HasSubstr(reason)));
  }
}

/// Seven patterns named "0" to "6", each ten long, and four stage entries of which the last is random.
class PatternControllerTest : public EngineTest {
 protected:
  PatternControllerTest() {
    const auto pattern = [](std::string name) {
      // A pattern ends one unit higher and ten further on than it starts, which makes the position
      // of any chain easy to work out.
      return content::PieceTemplate({.name = name, .end = {0, 1, 10}});
    };
    course._tutoPattern = {pattern("first"), pattern("second")};
    for (int i = 0; i < 7; ++i) course._listPattern.push_back(pattern(std::to_string(i)));
    // The first two entries are empty because those stages come from the tutorial patterns. The
    // last is empty too, and there it stands for a random stage.
    course._listStages = {{}, {}, {{4, 0, 4}}, {}};
    course._initSpawnPoint = course.object().AddChild("Start", {0, 0, 5});
    course._endPatternTransf = NewObject();
    course._normalParentTransf = NewObject();
    course.Init(0);
  }

  // Returns the names in the order of the course. Building a stage replaces the one before it, so
  // the children hold the pieces of this stage alone.
  std::vector<std::string> Build(int stage) {
    course.SpawnStage(stage);
    RunFrames();
    std::vector<std::string> names;
    for (const auto& piece : course._normalParentTransf->Children()) names.push_back(piece->name());
    return names;
  }

  // Initialized before the constructor's body runs, which fills in the tables and calls Init only
  // after that.
  PatternController& course = NewObject().Add<PatternController>();
};

TEST_F(PatternControllerTest, StagesChainTheirPatternsAndPutTheFinishAtTheEnd) {
  EXPECT_THAT(Build(0), ElementsAre("first"));
  EXPECT_THAT(Build(1), ElementsAre("second"));
  // The start lies at z 5 and one pattern is ten long, hence 15. Three patterns later give 5 + 30
  // = 35, at a height of 3.
  EXPECT_EQ(course.GetEndGameZPosition(), 15);
  EXPECT_THAT(Build(2), ElementsAre("4", "0", "4"));
  EXPECT_EQ(course._endPatternTransf->transform().position(), engine::Vec3(0, 3, 35));
}

TEST_F(PatternControllerTest, RandomStagesUseEveryPatternBeforeAnyTwiceAndKeepTheirCourse) {
  std::vector<std::string> drawn;
  for (int stage : {3, 4, 5}) {
    const auto names = Build(stage);
    // Building the same stage again must repeat its draw, so a player who retries meets the same
    // course.
    EXPECT_EQ(Build(stage), names);
    drawn.insert(drawn.end(), names.begin(), names.end());
  }
  // Seven patterns exist, so the first seven names drawn across the stages must all differ. The
  // three stages together have to yield at least that many, or the range would run past the end.
  EXPECT_EQ(std::set(drawn.begin(), drawn.begin() + 7).size(), 7u);
}

TEST_F(PatternControllerTest, EveryOtherPassThroughTheStagesIsMirrored) {
  // Four entries make one pass: stages 0 to 3 are plain, 4 to 7 mirrored by a negative x scale,
  // and 8 is plain again.
  for (auto [stage, side] : {std::pair{3, 1}, {4, -1}, {7, -1}, {8, 1}}) {
    Build(stage);
    for (const auto& piece : course.GetPatternSpawneds())
      EXPECT_EQ(piece->transform().localScale().x, side) << "stage " << stage;
  }
}

TEST_F(PatternControllerTest, DebugSettingsForceAStageOrAPattern) {
  // Stage 9 would be a random one, but the forced index 2 gives the fixed chain of that entry.
  course._debugStage = true;
  course._stageIndexToDebug = 2;
  EXPECT_THAT(Build(9), ElementsAre("4", "0", "4"));
  course._debugStage = false;
  // Stage 1 alone would be the single tutorial pattern; forcing a pattern replaces it with three
  // copies of number 5.
  course._debugPattern = true;
  course._patternIndexToDebug = 5;
  EXPECT_THAT(Build(1), ElementsAre("5", "5", "5"));
}

}  // namespace
}  // namespace game
