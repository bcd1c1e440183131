/*
 * Checks that saved values survive restarts, failed writes, damaged files and a second user of the
 * folder, and that bad data is reported by file and entry. The fixture restarts the engine to
 * force a save and a fresh read. Writing happens in the background, so the tests of failed saves
 * run frames and sleep in real time until the log or the disk shows the result.
 */
#include <thread>

#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "engine/storage/settings.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Storage : public EngineTest {
 protected:
  fs::path File(const std::string& name) { return host().dataFolder() / name; }

  // Never calls Save: restarting the engine has to write the value out and read it back.
  void SaveStage(int stage) {
    Preferences::SetInt("stage", stage);
    StartEngine();
  }
};

// Lets the write fail at its first step, then at its second and so on, until a round gets through
// without failing. Each round starts in a new folder with the old values in place.
TEST(SaveFiles, AreOldOrNewWhicheverStepFails) {
  const StoredValues before = {{"stage", 1}, {"coins", "10"}};
  const StoredValues after = {{"stage", 2}, {"coins", "20"}};
  int failingStep = 0;
  for (bool failed = true; failed; ++failingStep) {
    const TemporaryFolder folder;
    const SaveFile file(folder.path());
    file.Write(before);
    int step = 0;
    const FileSteps steps{[&] {
      // Counts the steps of this write and throws at the chosen one, as a full disk would.
      if (step++ == failingStep) throw std::system_error(ENOSPC, std::generic_category());
    }};
    try {
      file.Write(after, steps);
      failed = false;
    } catch (const std::system_error&) {
      EXPECT_THAT(file.Read(), testing::AnyOf(before, after)) << "step " << failingStep;
      // Whatever the failed write left behind must not get in the way of the next one.
      file.Write(after);
    }
    EXPECT_EQ(file.Read(), after);
  }
  // The counter goes up once more after the round that succeeds. With five steps, rounds 0 to 4
  // fail, round 5 succeeds and the counter ends at 6, so this asks for at least five steps.
  EXPECT_GT(failingStep, 5);
}

TEST_F(Storage, PreferencesOutliveTheRunInAPrivateFile) {
  Preferences::SetText("name", "Zoé \"Z\"\n");
  Preferences::SetFloat("volume", 0.3f);
  SaveStage(4);
  EXPECT_EQ(Preferences::GetText("name"), "Zoé \"Z\"\n");
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
  EXPECT_EQ(Preferences::GetInt("stage"), 4);
  // A text read as a number gives the fallback, not an error.
  EXPECT_EQ(Preferences::GetInt("name", -1), -1);
  EXPECT_EQ(fs::status(File("preferences.json")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, AnUnreadableSaveIsSetAsideForThePreviousOne) {
  SaveStage(1);
  SaveStage(2);
  // JSON cut off before its closing brace, as a write that stopped halfway would leave it. The
  // save before it held stage 1, which is what the restart must find.
  WriteFile(File("preferences.json"), "{\"stage\": 2");
  StartEngine();
  EXPECT_EQ(Preferences::GetInt("stage"), 1);
  SaveStage(3);
  // Read after one more save, to show that the damaged text is kept and not overwritten.
  EXPECT_EQ(ReadFile(File("preferences.json.unreadable-1")), "{\"stage\": 2");
}

TEST_F(Storage, AFailedSaveIsLoggedAndTriedAgain) {
  ExpectError("Saving failed");
  const auto waitFor = [&](const std::function<bool()>& condition) {
    // The comma runs the sleep first and returns the condition, giving the writer real time
    // between frames.
    return RunUntil([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(1)), condition(); },
                    600);
  };
  // A directory under the name the new file needs makes the write fail until it is removed.
  fs::create_directory(File("preferences.json.new"));
  Preferences::SetInt("stage", 9);
  Preferences::Save();
  ASSERT_TRUE(waitFor([&] { return CountLogged("Saving failed") > 0; }));
  fs::remove(File("preferences.json.new"));
  // Save is not called again, so the file can only come from the writer's own retry.
  EXPECT_TRUE(waitFor([&] { return fs::exists(File("preferences.json")); }));
}

TEST_F(Storage, AFolderThatCannotBeWrittenIsToldOfOnceUntilItCanAgain) {
  ExpectError("Saving failed");
  // The writer works on real time, and tries again every two seconds of it.
  const auto waitFor = [&](const std::function<bool()>& condition, double seconds = 600) {
    return RunUntil([&] { return std::this_thread::sleep_for(std::chrono::microseconds(300)), condition(); },
                    seconds);
  };
  fs::create_directory(File("preferences.json.new"));
  Preferences::SetInt("stage", 9);
  Preferences::Save();
  ASSERT_TRUE(waitFor([&] { return CountLogged("Saving failed") > 0; }));
  Preferences::SetInt("stage", 10);
  Preferences::Save();
  // The second Save meets the same obstacle, but a failure already reported must stay quiet.
  EXPECT_FALSE(waitFor([&] { return CountLogged("Saving failed") > 1; }, 20))
      << "it failed again and said so";
  EXPECT_EQ(CountLogged("Saving works again"), 0);

  fs::remove(File("preferences.json.new"));
  ASSERT_TRUE(waitFor([&] { return CountLogged("Saving works again") > 0; }));
  // The newest value is written, not the 9 that was first refused.
  EXPECT_THAT(ReadFile(File("preferences.json")).value_or(""), HasSubstr("10"));
  Preferences::SetInt("stage", 11);
  fs::create_directory(File("preferences.json.new"));
  Preferences::Save();
  // The success in between ended the silence, so a new failure is logged again.
  EXPECT_TRUE(waitFor([&] { return CountLogged("Saving failed") > 1; }));
  EXPECT_EQ(CountLogged("Saving works again"), 1);
}

TEST_F(Storage, ASecondCopyCannotShareTheFolder) {
  // The running engine already holds this folder, so the constructor itself must throw.
  EXPECT_THAT([&] { SaveFile second(host().dataFolder()); },
              ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(Storage, AMissingAssetEndsTheRunWithOneLine) {
  ExpectError("towns.json is missing");
  Scenes::Register({"Broken", [](SceneObject&) { DataValue::Load("towns.json"); }});
  Scenes::Load(0);
  // Asked for twice, so a run that went on after the first failure would log the error again.
  Scenes::Load(0);
  Engine::Current().Run();
  EXPECT_TRUE(Engine::Current().aborted());
  EXPECT_EQ(CountLogged("is missing"), 1);
}

TEST_F(Storage, ABadTableIsRefusedWithItsFileEntryAndReason) {
  WriteSettings(R"({"towns": [{"sky": "#2f8cf5"}, {"sky": "blue"}]})");
  const auto towns = Settings::Get("towns").Items();
  EXPECT_EQ(towns[0]["sky"].AsColor(), Color::Hex(0x2f8cf5));
  // The table loads and its first entry reads well. The bad colour is refused only when it is
  // asked for.
  EXPECT_THAT([&] { towns[1]["sky"].AsColor(); },
              ThrowsMessage<DataError>(HasSubstr("settings.json: towns[1].sky must be a colour")));
  EXPECT_THAT([&] { towns[1]["fog"].AsFloat(); },
              ThrowsMessage<DataError>(HasSubstr("towns[1].fog is missing")));
}

}  // namespace
}  // namespace engine
