/*
 * Runs the engine for the length of a test and judges its log at the end. Tests announce errors
 * while they run; the destructor compares the log with both lists, so an unannounced error fails
 * the test, and so does an expected one that never came.
 */
#include "tests/support/engine_test.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

bool Mentions(const engine::LogLine& line, std::string_view text) {
  return line.text.find(text) != std::string::npos;
}

}  // namespace

EngineTest::EngineTest() { StartEngine(); }

EngineTest::~EngineTest() {
  // Quitting comes first, so that errors logged during shutdown are judged too.
  QuitEngine();
  std::vector<engine::LogLine> errors = host().log;
  std::erase_if(errors, [](const auto& line) { return line.level < engine::LogLevel::Error; });
  for (const auto& line : errors) {
    const bool allowed =
        std::ranges::any_of(_allowedErrors, [&](auto& text) { return Mentions(line, text); });
    EXPECT_TRUE(allowed) << "Unexpected error in the log: " << line.text;
  }
  for (const auto& text : _expectedErrors) {
    const bool logged = std::ranges::any_of(errors, [&](auto& line) { return Mentions(line, text); });
    EXPECT_TRUE(logged) << "No error was logged that contains: " << text;
  }
}

void EngineTest::ExpectError(std::string text) {
  // An expected error is also allowed, or the destructor would report it as unexpected.
  _expectedErrors.push_back(text);
  AllowError(std::move(text));
}

int EngineTest::CountLogged(std::string_view text) {
  return static_cast<int>(
      std::ranges::count_if(host().log, [&](auto& line) { return Mentions(line, text); }));
}

void EngineTest::WriteSettings(std::string_view json) {
  engine::WriteFile(host().dataFolder() / "settings.json", json);
}

void EngineTest::WaitUntil(const std::function<bool()>& done) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
    RunFrames();
    // The condition is tried again right after the frame, so a wait that is over doesn't sleep;
    // `done` must bear repeated calls.
    if (!done()) std::this_thread::sleep_for(1ms);
  }
}
