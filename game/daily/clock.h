#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace game {

/// The time that the daily race trusts: a web server's, or the device's when none answers quickly. It is
/// taken once a run and carried on by the engine's real time, so changing the device's clock meanwhile gains
/// nothing. Timestamps are seconds from 1970 to the local wall-clock time: days turn at local midnight.
class Clock {
 public:
  using Span = std::chrono::milliseconds;
  using Date = std::chrono::local_time<Span>;
  using Day = std::chrono::local_days;

  static constexpr const char* FIRST_LOGIN_TIMESTAMP_KEY = "FirstLoginTime";

  /// Fetches the time, unless it is fixed already.
  static void Init();
  static bool isInit();

  static double GetLiveTimestamp();
  static Date GetDate(double ts);
  static Day GetDay(double ts);
  static Date GetLiveDate() { return GetDate(GetLiveTimestamp()); }
  static Day GetLiveDay() { return GetDay(GetLiveTimestamp()); }
  static double ConvertToUnixTimestamp(Date date);

  /// -1 until the first launch has fixed its time.
  static std::int64_t GetFirstInstallTimeStamp();
  static Date GetFirstInstallDate() { return GetDate(static_cast<double>(GetFirstInstallTimeStamp())); }
  /// 0 on the day of the first launch.
  static int GetDayIndex();

  /// Until the next midnight.
  static Span GetRemainingDayTime();
  static double GetRemainingDaySeconds();
  /// "05:07:09".
  static std::string FormatRemainingDayTime();

  static void DebugPrint();
};

}  // namespace game
