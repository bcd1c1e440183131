#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/scripted_run.h"
#include "engine/scene/scenes.h"

/// A running engine on a scripted host, in a throw-away folder. `StartEngine` restarts it.
/// The test fails if an error or a fault is logged that it did not announce.
class EngineTest : public testing::Test, public engine::ScriptedRun {
 protected:
  EngineTest();
  ~EngineTest() override;

  engine::SceneObject& NewObject(std::string name = "Object") {
    return engine::Scenes::ActiveRoot().AddChild(std::move(name));
  }

  /// An error that contains `text` must be logged before the test ends.
  void ExpectError(std::string text);
  /// It may be.
  void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
  /// How many lines of any level contain `text`.
  int CountLogged(std::string_view text);

  /// Overrides settings, from a JSON object, for an engine that has not read them yet.
  void WriteSettings(std::string_view json);

 private:
  std::vector<std::string> _expectedErrors;
  std::vector<std::string> _allowedErrors;
};
