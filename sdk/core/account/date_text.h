#pragma once

#include <chrono>
#include <string>

namespace sdk {

/// A wall-clock time of the device.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The first moment of year 1, which stands for "never".
constexpr DateTime kMinimumDate = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

/// "03/04/2024 12:00:00", month first whatever the device's language, so that a change of language loses no
/// date.
std::string DateText(DateTime date);

/// Reads that form, and also "2024-03-04T12:00:00", in UTC when it ends in "Z". `kMinimumDate` for anything
/// else.
DateTime ParseDate(const std::string& text);

}  // namespace sdk
