/*
 * Turns wall-clock times into a fixed text and back; the text has no milliseconds, so a round trip
 * cuts the time to the second.
 */
#include "sdk/core/account/date_text.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/core/time.h"

namespace sdk {

namespace chrono = std::chrono;

std::string DateText(DateTime date) {
  // Rounding down, not towards zero, keeps the time of day positive for dates before 1970.
  const auto midnight = chrono::floor<chrono::days>(date);
  const chrono::year_month_day day(midnight);
  const chrono::hh_mm_ss time(date - midnight);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(day.month()), unsigned(day.day()),
                     int(day.year()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

DateTime ParseDate(const std::string& text) {
  std::tm parts{};
  if (!strptime(text.c_str(), "%m/%d/%Y %T", &parts) && !strptime(text.c_str(), "%Y-%m-%dT%T", &parts)) {
    return kMinimumDate;
  }
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024. The check below
  // refuses days such as 02/30.
  const auto day = chrono::year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
  if (!day.ok()) return kMinimumDate;
  const chrono::milliseconds offset(text.ends_with('Z') ? engine::Time::localOffsetMilliseconds() : 0);
  return chrono::local_days(day) + chrono::hours(parts.tm_hour) + chrono::minutes(parts.tm_min) +
         chrono::seconds(parts.tm_sec) + offset;
}

}  // namespace sdk
