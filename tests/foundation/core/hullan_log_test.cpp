/*
 * Pins down which log lines reach the host and how they are tagged, first with no filter asset
 * registered and then with one. The filter object has a list of switches for the built-in sources
 * and a single switch for tags given as text. It is fetched lazily, so the second case has to
 * register its factory before the first info line is written.
 */
#include "foundation/core/hullan_log.h"

#include "engine/core/resources.h"
#include "foundation/core/console_tag_enabler_object.h"
#include "tests/support/engine_test.h"

namespace foundation {
namespace {

using testing::ElementsAre;

class Logging : public EngineTest {
 protected:
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const auto& line : host().log) lines.push_back(line.text);
    return lines;
  }
};

TEST_F(Logging, WithoutAFilterOnlyCustomTagsWarningsAndErrorsPass) {
  ExpectError("broken");
  HullanLog::Log(LogSource::Ads, "hidden");
  HullanLog::Log("hidden");
  HullanLog::Log("", "hidden");
  // Further arguments are appended with a space between them, and a bool is written as a word.
  HullanLog::Log("Sound", "shown", 1, true);
  HullanLog::LogWarning(LogSource::ChestRoom, "careful");
  // An exception without a source is logged under the default tag.
  HullanLog::LogError(std::runtime_error("broken"));
  EXPECT_THAT(Lines(), ElementsAre("[Sound]: shown 1 true", "[chestroom]: careful", "[hullan]: broken"));
}

TEST_F(Logging, TheFilterIsLoadedAtTheFirstInfoLine) {
  int loads = 0;
  engine::Resources::Register<ConsoleTagEnablerObject>("Console/ConsoleTagEnablerObject", [&] {
    ++loads;
    auto filter = std::make_shared<ConsoleTagEnablerObject>();
    // The source is listed twice on purpose: the log obeys the first entry, whereas GetTags
    // returns the last one.
    filter->TagsEnabled = {{LogSource::Shop, true}, {LogSource::Shop, false}};
    filter->CustomTagsEnabled = false;
    return filter;
  });
  // Warnings bypass the filter and so must not cause it to load.
  HullanLog::LogWarning(LogSource::Web, "early");
  EXPECT_EQ(loads, 0);

  HullanLog::Log(LogSource::Shop, "first entry");
  HullanLog::Log(LogSource::Web, "not listed");
  EXPECT_FALSE(HullanLog::consoleTagEnablerObject().GetTags().at(LogSource::Shop));
  // Also turns on sources that were not in the list, but leaves the switch for text tags as it
  // was.
  HullanLog::consoleTagEnablerObject().SetAllTags(true);
  HullanLog::Log(LogSource::Web, "listed");
  HullanLog::Log("Sound", "still off");
  EXPECT_THAT(Lines(), ElementsAre("[web]: early", "[shop]: first entry", "[web]: listed"));
}

}  // namespace
}  // namespace foundation
