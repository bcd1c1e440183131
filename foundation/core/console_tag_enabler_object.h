#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/core/log_source.h"

namespace foundation {

/// The log filter: which sources may print info lines. An asset; a fresh one has every source off.
class ConsoleTagEnablerObject {
 public:
  struct TagEnabler {
    LogSource source;
    bool enabled;
  };

  static constexpr std::string_view kResourcePath = "Console/ConsoleTagEnablerObject";
  static constexpr std::string_view CustomFlagKey = "CUSTOM_FLAGS_ENABLED";

  /// Unset until its first use, which calls `CreateDictionary`.
  std::optional<std::vector<TagEnabler>> TagsEnabled;
  bool CustomTagsEnabled = true;

  /// Starts over, with every source off and custom tags on.
  void CreateDictionary();

  void SetTag(LogSource source, bool enabled);
  /// The first entry of that source; null when there is none.
  TagEnabler* GetTag(LogSource source);

  void EnableTag(LogSource tag, bool enabled) { SetTag(tag, enabled); }
  void SetAllTags(bool enabled);
  bool IsTagEnabled(LogSource tag);
  bool AreCustomTagsEnabled();
  std::map<LogSource, bool> GetTags();

 private:
  std::vector<TagEnabler>& Tags();
};

}  // namespace foundation
