#pragma once

#include <string_view>

#include "app/application.h"
#include "tests/support/engine_test.h"

/// The real game on a scripted host. Until `Launch`, a test may prepare the host, the settings and the save.
class GameTest : public EngineTest {
 protected:
  GameTest();

  /// Starts the application afresh on the same data folder, in that scene, and lets its first screen open.
  void Launch(std::string_view scene = app::kRaceScene);

  /// Throws when no loaded scene has a `T`.
  template <class T>
  T& Find() {
    return *engine::Ref<T>(engine::Scenes::Find<T>(engine::Inactive::Include));
  }
  /// Whether an object of that name is active in the hierarchy.
  static bool Shown(std::string_view name) { return engine::Scenes::FindObject(name) != nullptr; }
};
