#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace Velkor::Services::DevTools {

/// One-off changes to stored data, each run at the first start after the update that brought it.
class PatchingApplier {
 public:
  static constexpr const char* KeyVersion = "PATCH_VERSION";
  static constexpr const char* PATCH_ALREADY_EXIST = "A PATCHS ALREADY EXIST FOR THIS VERSION";
  static constexpr const char* ALREADY_PATCH = "PATCHS ALREADY APPLIED";

  /// Throws when the version has a patch already.
  static void RegisterPatch(const std::string& version, engine::Action patch);
  /// Runs the patches that are newer than the version that ran last, oldest first, once a run.
  /// `startingFromVersion` stands in when none was saved. The new version is saved first, so a patch that
  /// throws is not tried again, nor are those after it.
  static void Apply(const std::string& startingFromVersion = {});

  static std::string GetSavedVersion(const std::string& initialVersion);
  static void SaveActualVersion();
  /// Those newer than `actualVersion`, oldest first.
  static std::vector<std::string> GetNeededVersionsPatch(std::vector<std::string> registeredVersions,
                                                         std::string_view actualVersion);

  /// -1, 0 or 1; "1.0" is older than "1.0.0", and no version is older than any. Throws when it comes to a
  /// part that is not a whole number.
  static int CompareVersionString(std::string_view first, std::string_view second);
  static int CompareVersionArray(std::span<const std::string> first, std::span<const std::string> second);
  static int CompareVersionList(const std::vector<std::string>& first,
                                const std::vector<std::string>& second) {
    return CompareVersionArray(first, second);
  }
};

}  // namespace Velkor::Services::DevTools
