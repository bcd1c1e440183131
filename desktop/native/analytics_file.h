#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace desktop {

/// The desktop's analytics service: one JSON object a line, in the data folder. Nothing leaves the machine.
class AnalyticsFile {
 public:
  /// Rather than grow beyond this, the file loses its older half.
  static constexpr std::size_t kMostBytes = 256 << 10;

  static std::filesystem::path Path();

  /// A failure loses the event, with a warning.
  static void Append(std::string_view event);
};

}  // namespace desktop
