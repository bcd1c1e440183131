#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/scripted_run.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/promise.h"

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

  /// Runs frames until `done` holds, leaving real time between them for a server to answer. Throws when it
  /// never does.
  void WaitUntil(const std::function<bool()>& done);
  /// Waits for the promise's value, and throws its error.
  template <class T>
  T Await(const engine::Promise<T>& promise) {
    WaitUntil([&] { return !promise.pending(); });
    if (promise.rejected()) promise.error().Throw();
    if constexpr (!std::is_void_v<T>) return promise.value();
  }
  /// Waits for the message that the promise rejects with.
  template <class T>
  std::string AwaitError(const engine::Promise<T>& promise) {
    WaitUntil([&] { return !promise.pending(); });
    return promise.rejected() ? promise.error().message() : "(resolved)";
  }

 private:
  std::vector<std::string> _expectedErrors;
  std::vector<std::string> _allowedErrors;
};
