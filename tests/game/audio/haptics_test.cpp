/*
 * Takes the place of the platform's vibrator: the test provides the native call, records its
 * arguments and holds them, with the logged messages, against the feedbacks that were asked for.
 */
#include "engine/host/native_bridge.h"
#include "foundation/core/console_tag_enabler_object.h"
#include "foundation/core/hullan_log.h"
#include "game/audio/feedback_behaviour.h"
#include "tests/support/engine_test.h"

namespace Velkor::Services::GameTools::FeedbackHaptic {
namespace {

using engine::NativeArguments;
using Pattern = std::vector<std::int64_t>;

using Haptics = EngineTest;

TEST_F(Haptics, EachKindHasItsVibrationUntilTheyAreSwitchedOff) {
  std::vector<NativeArguments> vibrations;
  engine::NativeBridge::Provide("vibrator", "vibrate", [&](const NativeArguments& arguments) {
    vibrations.push_back(arguments);
    return engine::NativeValue();
  });
  // The log is counted at the end, so the tags are switched on before the first feedback.
  foundation::HullanLog::consoleTagEnablerObject().SetAllTags(true);

  auto& feedback = NewObject().Add<FeedbackBehaviour>();
  feedback.FeedbackNone();
  feedback.FeedbackLight();
  feedback.FeedbackHard();
  feedback.FeedbackSucess();
  feedback.FeedbackFailure();
  FeedbackHapticHandler::SetCanHaptic(false);
  feedback.FeedbackMedium();

  // Four vibrations stand against five logged triggers: FeedbackNone is logged but sends nothing
  // to the vibrator. FeedbackMedium, called after the switch-off, adds to neither.
  const std::vector<NativeArguments> expected = {
      {300}, {1000}, {Pattern{0, 70, 50, 70}, -1}, {Pattern{0, 75, 50, 75, 50, 75}, -1}};
  EXPECT_EQ(vibrations, expected);
  EXPECT_EQ(CountLogged("Instantiate iOS feedback generator"), 5);
  EXPECT_EQ(CountLogged("Trigger iOS feedback generator"), 5);
}

}  // namespace
}  // namespace Velkor::Services::GameTools::FeedbackHaptic
