#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/host/native_bridge.h"
#include "sdk/monetization/native_names.h"

/// The publisher's native side for tests below the desktop: it notes what it is asked, and ends an ad when
/// told to. It must outlive the engine's use of it, and be installed again after a restart.
class ScriptedPublisher {
 public:
  ScriptedPublisher() { Install(); }
  ScriptedPublisher(const ScriptedPublisher&) = delete;
  ScriptedPublisher& operator=(const ScriptedPublisher&) = delete;

  /// Every other placement is ready.
  std::set<std::string> notReady;
  bool inEurope = false;

  std::vector<std::string> opened;
  std::vector<std::string> closed;
  /// Each as the text of a JSON object.
  std::vector<std::string> analytics;

  /// The game hears of it in the next frame.
  static void EndAd(const std::string& placement, bool rewarded) {
    engine::NativeBridge::SendToScene(sdk::native::kAdEndedReceiver, sdk::native::kAdEnded,
                                      placement + (rewarded ? "#true" : "#false"));
  }

  void Install() {
    namespace native = sdk::native;
    using engine::NativeBridge;
    NativeBridge::Provide(native::kPlayerClass, native::kCurrentActivity, [](auto&) { return kActivity; });
    NativeBridge::Provide(kActivity, native::kIsAdReady,
                          [this](auto& call) { return !notReady.contains(TextOf(call)); });
    NativeBridge::Provide(kActivity, native::kOpenAd, NoteIn(opened));
    NativeBridge::Provide(kActivity, native::kCloseAd, NoteIn(closed));
    NativeBridge::Provide(native::kGeolocationClass, native::kIsInEurope, [this](auto&) { return inEurope; });
    NativeBridge::Provide(native::kAnalyticsClass, native::kRecordEvent, NoteIn(analytics));
  }

 private:
  static constexpr const char* kActivity = "ScriptedActivity";

  static std::string TextOf(const engine::NativeArguments& call) { return std::get<std::string>(call.at(0)); }

  static engine::NativeBridge::Method NoteIn(std::vector<std::string>& notes) {
    return [&notes](const engine::NativeArguments& call) {
      notes.push_back(TextOf(call));
      return engine::NativeValue();
    };
  }
};
