#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/event.h"

namespace engine {

/// `Fault` is an exception that nobody handled.
enum class LogLevel { Info, Warning, Error, Fault };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

/// The engine's log. Any thread may write; only the main thread's lines reach the host and the message
/// stream, the others go straight to the standard error stream.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(arguments)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(arguments)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(arguments)...));
  }
  static void Write(LogLevel level, std::string text);

  /// Logs the exception being handled as a fault of `where`. An `AssetError` also aborts the run.
  static void CurrentException(std::string_view where);

  /// The message stream. What a listener logs itself is printed, but not streamed.
  static Event<const LogLine&>& OnLine();

  static void PrintToStandardError(const LogLine& line);
};

/// Runs `work` and logs whatever it throws, so that one broken piece does not stop the others.
template <class Work>
void Guarded(std::string_view where, Work&& work) {
  try {
    work();
  } catch (...) {
    Log::CurrentException(where);
  }
}

}  // namespace engine
