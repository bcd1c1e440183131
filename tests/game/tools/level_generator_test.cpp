/*
 * Drives the level generator with decks of tiny patterns whose names tell which deck and index a
 * choice came from. Build puts a picker, a chooser and a spawner into one generator and
 * initialises it last; a test then alters the chooser's public settings and compares the names
 * chosen or the patterns standing in the scene. The last two tests launch whole scenes and work
 * their buttons, so there the generator is found in the scene and the fixture's own field stays
 * unset.
 */
#include "engine/ui/probe.h"
#include "foundation/cache/data_cache.h"
#include "game/tools/level_generator/classic_spawner.h"
#include "game/tools/level_generator/debug_chooser.h"
#include "game/tools/level_generator/deck_picker.h"
#include "game/tools/level_generator/infinite_chooser.h"
#include "game/tools/level_generator/level_controllers.h"
#include "game/tools/level_generator/stage_chooser.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using namespace LevelGenerator;
using engine::SceneObject;
using engine::ui::TapWidget;
using testing::ElementsAre;
using Names = std::vector<std::string>;

/// Ten long, and turns right at its end.
Pattern Bend(std::string name) {
  return {std::move(name), [](SceneObject& root) {
            SceneObject& end = root.AddChild("End", {0, 0, 10});
            end.transform().SetLocalRotation(engine::AngleAxis(90, engine::kUp));
            root.Add<CustomPatternDescriptor>().endPoint = end;
          }};
}

class Generator : public GameTest {
 protected:
  template <class Chooser>
  Chooser& Build() {
    SceneObject& object = NewObject();
    generator = object.Add<LevelGeneratorBehaviour>();
    const auto picker = std::make_shared<DeckPicker>();
    // Gives EASY0 to EASY3 and Hard0 to Hard3. The mixed case shows that decks are looked up
    // without regard to case.
    for (const std::string deck : {"EASY", "Hard"}) {
      picker->Decks.push_back({deck});
      for (const char* index : {"0", "1", "2", "3"})
        picker->Decks.back().Patterns.push_back(Bend(deck + index));
    }
    generator->PatternPicker = picker;
    generator->PatternChooser = std::make_shared<Chooser>();
    generator->PatternSpawner = std::make_shared<ClassicSpawner>();
    generator->Init();
    return *generator->GetChooser<Chooser>();
  }

  // Gathers the distinct names of 100 draws. If eight patterns are equally likely, one is missing
  // about once in 80,000 runs, so tests can compare the set exactly.
  std::set<std::string> Picks(const Data& data) {
    std::set<std::string> names;
    for (int i = 0; i < 100; ++i) names.insert(generator->GetPicker()->GetPattern(data).name);
    return names;
  }
  Names Spawned() {
    Names names;
    for (const auto& pattern : Find<LevelGeneratorBehaviour>().GetSpawner()->GetCurrentPatterns())
      names.push_back(pattern->object().name());
    return names;
  }

  engine::Ref<LevelGeneratorBehaviour> generator;
};

TEST_F(Generator, DecksAreFoundByNameAndIndex) {
  Build<DebugChooser>();
  // The deck ends at index 3, so index 9 is brought back to it.
  EXPECT_THAT(Picks({{"name", "easy"}, {"index", 9}}), ElementsAre("EASY3"));
  EXPECT_THAT(Picks({{"name", "easy,hard"}, {"index", 1}}), ElementsAre("EASY1", "Hard1"));
  // RANDOM is a keyword in capitals only, and a space after a comma belongs to the name, hence the
  // failures below.
  EXPECT_EQ(Picks({{"name", "RANDOM"}}).size(), 8);
  for (const char* name : {"easy, hard", "random", ""}) {
    EXPECT_THAT([&] { Picks({{"name", name}}); },
                testing::ThrowsMessage<std::exception>("Name doesn't exists"));
  }
  EXPECT_THROW(generator->GetChooser<StageChooser>(), Velkor::InvalidCastError);
}

TEST_F(Generator, StagesAreScriptedThenProceduralAndSavedUnderTheirOwnNumber) {
  auto& stages = Build<StageChooser>();
  stages.ScriptedLevels.assign(5, {"", {Bend("a"), Bend("b")}});
  // The numbers are the first and last level of a range: 0 to 1, 2 to 6 and 7 to 9.
  stages.ProceduralLevels = {{"", 0, 1, {{"easy", false, 0}}},
                             {"", 2, 6, {{"hard", false, 1}, {"hard", false, 2}, {"easy", true}}},
                             {"", 7, 9, {{"easy", false, 3}}}};
  const auto at = [&](int level, int index) {
    return stages.GetPattern({{"level", level}, {"index", index}}).name;
  };
  // Level -1 counts as the first and index 9 as the last of two. Five scripted levels cover 0 to
  // 4, so 5 is procedural; 99 lies past the ranges and takes the last.
  EXPECT_THAT((Names{at(-1, 0), at(4, 9), at(5, 0), at(99, 5)}), ElementsAre("a", "b", "Hard1", "EASY3"));

  stages.ResetCounterForProceduralLevels = true;
  // The five scripted levels are now subtracted: 7 becomes 2 and falls in the range with three
  // patterns. The choice is still saved under 7.
  EXPECT_EQ(stages.GetLevelLength(7), 3);
  EXPECT_EQ(at(7, 1), "Hard2");
  EXPECT_EQ(Velkor::DataCache::GetJSONObject(StageChooser::CACHE_KEY)["7"].ToString(),
            R"({"1":{"name":"Hard","index":2}})");
  // By the new count 5 becomes 0, which would give EASY0.
  EXPECT_EQ(at(5, 0), "Hard1") << "what was saved holds, though the level is now in another range";
}

TEST_F(Generator, TheEndlessLevelOpensAsScriptedThenFollowsTheScore) {
  auto& endless = Build<InfiniteChooser>();
  endless.ScriptedPatterns = {Bend("opening")};
  endless.ProceduralConfigs = {{"", 100, {{"easy", 1}}}, {"", 300, {{"easy", 1}, {"hard", 3}}}};
  EXPECT_EQ(endless.GetPattern({}).name, "opening");
  // A config's score is its inclusive upper bound: 100 still draws from easy alone, 150 uses the
  // second config, and 500 stays with the last. Weights 1 and 3 make three quarters hard.
  for (const auto& [score, share] : {std::pair{100, 0.}, {150, .75}, {500, .75}}) {
    int hard = 0;
    for (int i = 0; i < 1000; ++i) hard += endless.GetPattern({{"score", score}}).name.starts_with("Hard");
    EXPECT_NEAR(hard / 1000., share, .05) << score;
  }
}

TEST_F(Generator, PatternsFollowEachOthersEndsAndAnEmptyLevelSpawnsNothing) {
  auto& debug = Build<DebugChooser>();
  auto& controller = NewObject().Add<DebugLevelController>();
  controller.generator = generator;
  controller.beginTransform = NewObject().AddChild("Begin", {0, 5, 0});
  RunFrames();
  debug.DebugMode = DebugChooser::DEBUG_MODE::LEVEL;
  EXPECT_EQ(generator->Spawn(), nullptr);

  debug.DebugLevel = {Bend("a"), Bend("b")};
  controller.GenerateLevel();
  controller.GenerateLevel();
  // From (0, 5, 0) "a" ends at (0, 5, 10) and turns right, so "b" runs along x and ends at (10, 5,
  // 10). The third pattern starts there, and is "a" again because the two-pattern level wraps
  // round.
  EXPECT_LT(glm::distance(generator->Spawn()->transform().position(), engine::Vec3(10, 5, 10)), 1e-4f);
  EXPECT_THAT(Spawned(), ElementsAre("a", "b", "a"));

  controller.DespawnAll();
  RunFrames();
  EXPECT_EQ(generator->object().childCount(), 0);
  // After a clearing the chain starts at the begin point again, not at the last end.
  EXPECT_EQ(generator->Spawn()->transform().position(), engine::Vec3(0, 5, 0));
}

TEST_F(Generator, AStageLooksTheSameAfterARestart) {
  const auto generate = [&](std::vector<int> levels) {
    Launch("StageLevel");
    std::map<int, Names> stages;
    for (const int level : levels) {
      Find<StageLevelController>().LevelToSpawn = level;
      TapWidget(*this, "Clear");
      TapWidget(*this, "Generate");
      RunFrames(5);
      stages[level] = Spawned();
    }
    return stages;
  };
  // Levels are visited in opposite orders in the two runs, so a level's patterns may not depend on
  // what was generated before it.
  const auto first = generate({7, 8, 9});
  EXPECT_EQ(first.at(7).size(), 4);
  EXPECT_NE(first.at(7), first.at(8));
  EXPECT_EQ(generate({9, 8, 7}), first);
}

TEST_F(Generator, TheEndlessScoreRisesByTenAndOutlastsAClearing) {
  Launch("InfiniteLevel");
  for (const char* button : {"Generate", "Generate", "Clear", "Generate"}) TapWidget(*this, button);
  EXPECT_EQ(Find<InfiniteLevelController>().ScoreToSpawn, 30);
  EXPECT_EQ(Spawned().size(), 1);
}

}  // namespace
}  // namespace game
