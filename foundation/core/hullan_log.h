#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "foundation/core/log_source.h"
#include "foundation/core/text_of.h"

namespace foundation {

class ConsoleTagEnablerObject;

/// The logging front. A line is a source or a custom tag, then any values, which are joined by blanks:
///
///     HullanLog::Log(LogSource::Shop, "Unlocked", id);  // [shop]: Unlocked ninja
///     HullanLog::LogWarning("Sound", "No clip");        // [Sound]: No clip
///     HullanLog::LogError(error);                       // [hullan]: the error's message
///
/// A leading text is a tag whenever something follows it. Info lines pass the filter first; warnings and
/// errors are always printed.
class HullanLog {
 public:
  using LogSource = foundation::LogSource;
  enum class LogType { Log, Warning, Error };

  static void Log(const auto&... line) { Route(LogType::Log, line...); }
  static void LogWarning(const auto&... line) { Route(LogType::Warning, line...); }
  static void LogError(const auto&... line) { Route(LogType::Error, line...); }

  /// An empty `customTag` leaves the line to `sourceTag`.
  static void SubLog(std::string_view customTag, LogSource sourceTag, LogType type, std::string_view message);
  static bool CheckIfTagIsEnabled(LogSource tag, bool isCustomTag);

  /// The filter in use, loaded on first need.
  static ConsoleTagEnablerObject& consoleTagEnablerObject();
  static void SetConsoleTagEnablerObject(std::shared_ptr<ConsoleTagEnablerObject> filter);
  static void CreateTagScriptableObject();

 private:
  template <class First, class... Rest>
  static void Route(LogType type, const First& first, const Rest&... rest) {
    if constexpr (std::same_as<First, LogSource>) {
      SubLog({}, first, type, Join(rest...));
    } else if constexpr (std::convertible_to<const First&, std::string_view> && sizeof...(Rest) > 0) {
      SubLog(TextOf(first), LogSource::Hullan, type, Join(rest...));
    } else {
      SubLog({}, LogSource::Hullan, type, Join(first, rest...));
    }
  }

  static std::string Join(const auto& first, const auto&... rest) {
    std::string message = TextOf(first);
    ((message += ' ', message += TextOf(rest)), ...);
    return message;
  }
};

}  // namespace foundation
