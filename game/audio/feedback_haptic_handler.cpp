#include "game/audio/feedback_haptic_handler.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/host/native_bridge.h"
#include "foundation/core/hullan_log.h"

namespace Velkor::Services::GameTools::FeedbackHaptic {
namespace {

using enum FeedbackHapticType;
using foundation::HullanLog;

struct Haptics {
  bool canHaptic = true;
  bool feedbackGeneratorsSetUp = false;
};

std::string_view NameOf(FeedbackHapticType type) {
  constexpr std::array kNames = {"SelectionChange", "ImpactLight", "ImpactMedium", "ImpactHeavy",
                                 "Success",         "Warning",     "Failure",      "None"};
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames.at(index) : "Unknown";
}

void SetUpFeedbackGenerators() {
  for (const auto type : {SelectionChange, ImpactLight, ImpactMedium, ImpactHeavy, Success}) {
    HullanLog::Log(fmt::format("Instantiate iOS feedback generator {}", NameOf(type)));
  }
}

void Buzz(std::int64_t milliseconds) { engine::NativeBridge::Call("vibrator", "vibrate", {milliseconds}); }

/// The times are milliseconds of rest and of buzzing, in turn.
void BuzzPattern(std::vector<std::int64_t> times) {
  constexpr std::int64_t kNoRepeat = -1;
  engine::NativeBridge::Call("vibrator", "vibrate", {std::move(times), kNoRepeat});
}

void HandleAndroidVibration(FeedbackHapticType type) {
  switch (type) {
    case SelectionChange:
    case Success:
      return BuzzPattern({0, 70, 50, 70});
    case ImpactLight:
      return Buzz(300);
    case ImpactMedium:
      return Buzz(500);
    case ImpactHeavy:
      return Buzz(1000);
    case Warning:
    case Failure:
      return BuzzPattern({0, 75, 50, 75, 50, 75});
    case None:
      return;
  }
}

}  // namespace

void FeedbackHapticHandler::Trigger(FeedbackHapticType type) {
  auto& haptics = engine::PerEngine<Haptics>();
  if (!haptics.canHaptic) return;
  if (!std::exchange(haptics.feedbackGeneratorsSetUp, true)) SetUpFeedbackGenerators();
  HullanLog::Log(fmt::format("Trigger iOS feedback generator {}, advanced mode: False", NameOf(type)));
  HandleAndroidVibration(type);
}

void FeedbackHapticHandler::SetCanHaptic(bool haptic) { engine::PerEngine<Haptics>().canHaptic = haptic; }

}  // namespace Velkor::Services::GameTools::FeedbackHaptic
