#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

  /// A line that was kept back, to be written later.
  struct KeptLine {
    std::string customTag;
    LogSource sourceTag;
    LogType type;
    std::string message;
  };
  /// Work off the main thread keeps its lines while one of these lives on its thread, since the filter and
  /// the host's log belong to the main thread; the main thread writes them afterwards with `Write`.
  class KeepingLines {
   public:
    KeepingLines();
    ~KeepingLines();
    KeepingLines(const KeepingLines&) = delete;
    KeepingLines& operator=(const KeepingLines&) = delete;

    std::vector<KeptLine> Take() { return std::move(_lines); }

   private:
    friend class HullanLog;

    std::vector<KeptLine> _lines;
    KeepingLines* _outer;
  };
  static void Write(const std::vector<KeptLine>& lines);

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
