/*
 * Plays a short career to get a save with real entries, then, for one kind of damage after
 * another, spoils each stored value and checks that the game still starts, reaches the menu and
 * races. A Damage carries a function from the stored value to its replacement: Stored swaps the
 * whole entry, while Cached keeps a readable envelope and swaps what lies inside. Each kind gets
 * two starts, one with the stage spoiled too and one with the stage put back. The save file is
 * read and written only while the engine is shut down.
 */
#include "engine/storage/save_file.h"
#include "engine/ui/probe.h"
#include "foundation/json/json.h"
#include "game/flow/game_controller.h"
#include "tests/game/game_test.h"
#include "tools/driver/career.h"
#include "tools/driver/soundness.h"

namespace {

using engine::StoredValue;
using engine::StoredValues;
using engine::ui::TapWidget;
using Velkor::JSONNode;

// The test asserts that a sample of keys is present, so a career too short to store them fails
// before any damage is done.
constexpr int kRacesToStoreEveryKey = 7;

/// The same JSON, with `junk` in the place of each text, number and flag.
std::string WithLeavesReplaced(const JSONNode& node, const std::string& junk) {
  // A null counts as a leaf too, while an empty list or object stays as it is. With the junk -7,
  // {"a":1,"b":[true,"x"]} becomes {"a":-7,"b":[-7,-7]}.
  if (!node.IsArray() && !node.IsObject()) return junk;
  std::vector<std::string> members;
  if (node.IsArray()) {
    for (const JSONNode& element : node.Children()) members.push_back(WithLeavesReplaced(element, junk));
    return fmt::format("[{}]", fmt::join(members, ","));
  }
  for (const auto& [key, value] : node.AsObject())
    members.push_back(fmt::format("\"{}\":{}", key, WithLeavesReplaced(value, junk)));
  // The doubled braces print one literal brace each; the pair between them takes the members.
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

struct Damage {
  std::string name;
  /// From the value that was stored.
  std::function<StoredValue(const StoredValue&)> apply;
};

Damage Stored(std::string name, StoredValue junk) {
  return {std::move(name), [junk](const StoredValue&) { return junk; }};
}

/// Inside a cache entry that is itself in order.
Damage Cached(std::string name, std::string junk) {
  // The junk is raw JSON, so a text has to bring its own quotes, as the long text in Damages does.
  return {std::move(name), [junk](const StoredValue& value) -> StoredValue {
            const auto* text = std::get_if<engine::StoredText>(&value);
            // An entry that is no text, or no JSON object, has no envelope to keep and is replaced
            // whole.
            if (!text || !text->str().starts_with('{')) return junk;
            // With the junk null, {"data":{"n":3},"lifetime":60,"date":5} becomes
            // {"data":{"n":null},"lifetime":-1,"date":0}.
            return fmt::format(R"({{"data":{},"lifetime":-1,"date":0}})",
                               WithLeavesReplaced(JSONNode::Parse(text->str())["data"], junk));
          }};
}

std::vector<Damage> Damages() {
  return {Stored("a number for an entry", 1e300),
          Stored("half an entry", R"({"data":[{"val)"),
          Stored("an entry without data", R"({"data":7,"lifetime":-1e99,"date":"x"})"),
          Stored("bottomless nesting", std::string(20'000, '[')),
          Cached("null", "null"),
          Cached("true", "true"),
          Cached("a long text", '"' + std::string(20'000, 'x') + '"'),
          Cached("a list", "[[],{}]"),
          Cached("negative", "-7"),
          Cached("the highest int", "2147483647"),
          Cached("the lowest int", "-2147483648"),
          Cached("the highest int as a text", "\"2147483647\""),
          Cached("huge", "1e308"),
          Cached("hugely negative", "-1e308"),
          Cached("not a number", "\"NaN\"")};
}

class DamagedSave : public GameTest {
 protected:
  /// Whatever a career stores is damaged, so a new key needs no new row here.
  StoredValues SaveOfACareer() {
    host().deviceInfo.timeZone = "Europe/Paris";
    _game.StartAt(4);
    driver::Career career(*this, _game, 1);
    for (int race = 0; race < kRacesToStoreEveryKey; ++race) career.PlayRace(driver::Pilot::Steer);
    _game.ReachClassicMenu();
    // Touches the settings so that they are stored too; "Language" is among the keys the test asks
    // for.
    for (const char* button : {"SettingsButton", "settings.sound", "settings.haptics", "settings.language"})
      TapWidget(*this, button);
    QuitEngine();
    return engine::SaveFile(host().dataFolder()).Read();
  }

  void StartOn(const StoredValues& save) {
    // Quit first, since an engine still running could write its own values over this save.
    QuitEngine();
    engine::SaveFile(host().dataFolder()).Write(save);
    _game.Start();
    _game.ReachMenu();
    driver::CheckSoundness();
  }

  void VisitEveryScreen() {
    for (const char* button : {"ShopButton", "ShopScreen/Back", "DailyButton"}) TapWidget(*this, button);
    _game.ReachClassicMenu();
    _game.Race(driver::Pilot::Steer);
    _game.ReachMenu(std::array{"RewardedChestRoom"});
    driver::CheckSoundness();
  }

  driver::GameDriver _game{*this};
};

TEST_F(DamagedSave, StillReachesTheMenuAndRaces) {
  // An entry that cannot be read is reported as it is dropped.
  AllowError("Error : ");
  AllowError("No random weight for this set of keys");
  const StoredValues sound = SaveOfACareer();
  for (const char* key : {"SaveCurrentCoins", "ChestRoomKeys", "user_data_NbChestRoomOpened",
                          "SaveDailyRaceArray0", "consent_key_cache", "COMMON_EVENTS_CACHEKEY", "Language"})
    ASSERT_TRUE(sound.contains(key)) << key;
  const std::string stageKey = game::GameController::kStageKey;
  for (const Damage& damage : Damages()) {
    SCOPED_TRACE(damage.name);
    // Starts from the sound save each time, so one kind of damage never piles up on another.
    StoredValues save = sound;
    for (auto& [key, value] : save) value = damage.apply(value);
    StartOn(save);
    Tap(engine::Vec2(host().window) / 2.f);
    EXPECT_TRUE(RunUntil([] { return game::GameController::Instance()->IsInGame(); }));

    // The shop and the daily race are closed to a player who has lost the stage.
    save[stageKey] = sound.at(stageKey);
    StartOn(save);
    EXPECT_NO_THROW(VisitEveryScreen());
  }
}

}  // namespace
