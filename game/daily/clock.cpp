/*
 * Fixes the current time once and derives dates, day numbers and the countdown from it. `Init`
 * sets going a timer and a request for the time server's headers; whichever finishes first runs
 * `Finalise`, which falls back to the device's time if no date was read, and stores the first
 * launch's time if none is stored. Until then the timestamp may still be -1, so ask `isInit`
 * before relying on the rest.
 */
#include "game/daily/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

#include <fmt/chrono.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "foundation/cache/data_cache.h"
#include "foundation/net/web_request.h"
#include "foundation/tasks/sequence.h"

namespace game {
namespace {

using engine::Log;
using engine::Time;
using Velkor::DataCache;
using Velkor::Tools::NET::WebRequest;

constexpr float kTimeOutDelay = 1.5f;
/// The year 9999: nothing read from a save or a server can make the date arithmetic overflow.
constexpr double kLatestTimestamp = 253e9;

struct TrustedTime {
  double timeStamp = -1;
  bool isInit = false;
};

TrustedTime& trusted() { return engine::PerEngine<TrustedTime>(); }

// Shifts UTC by the local offset: at two hours ahead, 12:00:00 GMT becomes the timestamp that
// reads as 14:00:00.
double LocalTimestamp(std::int64_t utcMilliseconds) {
  return Clock::ConvertToUnixTimestamp(
      Clock::Date(Clock::Span(utcMilliseconds + Time::localOffsetMilliseconds())));
}

double DeviceTimestamp() { return LocalTimestamp(Time::utcMilliseconds()); }

/// From "Mon, 04 Mar 2024 12:00:00 GMT".
std::optional<double> ParseHttpDate(const std::string& text) {
  std::tm fields{};
  const char* rest = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &fields);
  if (!rest || *rest) return std::nullopt;
  // `timegm` takes the fields as UTC; `mktime` would take them as local time, which would cancel
  // the shift that `LocalTimestamp` adds.
  return LocalTimestamp(std::int64_t{timegm(&fields)} * 1000);
}

void ReadDateHeader(const engine::HttpHeaders& headers) {
  const auto date = headers.find("Date");
  if (date == headers.end()) return Log::Info("[Clock] Error fetching time: no date header");
  const auto timeStamp = ParseHttpDate(date->second);
  if (!timeStamp) return Log::Info("[Clock] Error fetching time: the date cannot be read");
  trusted().timeStamp = *timeStamp;
  Log::Info("[Clock] Success fetching time: {:.0f}", *timeStamp);
}

/// The first of the answer and the time-out fixes the time; the other finds nothing left to do.
void Finalise() {
  TrustedTime& time = trusted();
  if (time.isInit) return;
  if (time.timeStamp <= 0) time.timeStamp = DeviceTimestamp();
  // A negative answer means that nothing usable is stored, so later launches keep the first one's
  // time.
  if (Clock::GetFirstInstallTimeStamp() < 0) {
    Log::Info("[Clock] Setting first day to: {:.0f}", time.timeStamp);
    DataCache::CacheValue(Clock::FIRST_LOGIN_TIMESTAMP_KEY, time.timeStamp);
  }
  time.isInit = true;
}

std::string Text(Clock::Date date) {
  // `gmtime` adds no offset, since the timestamp already counts local time.
  return fmt::format("{:%F %T}", fmt::gmtime(static_cast<std::time_t>(Clock::ConvertToUnixTimestamp(date))));
}

}  // namespace

void Clock::Init() {
  if (isInit()) return;
  Velkor::Sequence::Run(Finalise, kTimeOutDelay);
  WebRequest::DownloadHeaders(engine::Settings::Get("timeServer").AsText())
      .Then(
          [](const engine::HttpHeaders& headers) {
            // An answer after the time-out is dropped, or the time would jump in the middle of a
            // run.
            if (!isInit()) ReadDateHeader(headers);
          },
          [](const engine::Error& error) {
            if (!isInit()) Log::Info("[Clock] Error fetching time: {}", error.message());
          })
      .Finally(Finalise);
}

bool Clock::isInit() { return trusted().isInit; }

double Clock::GetLiveTimestamp() { return trusted().timeStamp + Time::realNow(); }

Clock::Date Clock::GetDate(double ts) {
  return Date(Span(std::llround(std::clamp(ts, -kLatestTimestamp, kLatestTimestamp) * 1000)));
}

// Rounds down, so times before 1970 fall on the right day: -1 gives 31 December 1969, where
// truncation would give 1 January 1970.
Clock::Day Clock::GetDay(double ts) { return std::chrono::floor<std::chrono::days>(GetDate(ts)); }

double Clock::ConvertToUnixTimestamp(Date date) {
  return static_cast<double>(std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count());
}

std::int64_t Clock::GetFirstInstallTimeStamp() {
  const auto stored = DataCache::GetValue(FIRST_LOGIN_TIMESTAMP_KEY, -1);
  return stored.IsNumber() ? stored.ToLong() : -1;
}

int Clock::GetDayIndex() {
  // Counted from the first day's midnight, not from the launch: first started at 23:50 and asked
  // at 00:10, the difference is 24 hours 10 minutes, which gives 1.
  const Day firstDay = GetDay(static_cast<double>(GetFirstInstallTimeStamp()));
  return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(GetLiveDate() - firstDay).count());
}

// More than zero and at most 24 hours, which is the answer exactly at midnight.
Clock::Span Clock::GetRemainingDayTime() { return GetLiveDay() + std::chrono::days(1) - GetLiveDate(); }

double Clock::GetRemainingDaySeconds() {
  return std::chrono::duration<double>(GetRemainingDayTime()).count();
}

std::string Clock::FormatRemainingDayTime() {
  const std::chrono::hh_mm_ss left(GetRemainingDayTime());
  // At 18:52:51 this gives "05:07:09". The `% 24` turns the full day at exact midnight into
  // "00:00:00", and a last fraction of a second is dropped.
  return fmt::format("{:02}:{:02}:{:02}", left.hours().count() % 24, left.minutes().count(),
                     left.seconds().count());
}

void Clock::DebugPrint() {
  const auto print = [](std::string_view label, const auto& value) {
    Log::Info("[Clock] {}:\t{}", label, value);
  };
  const double timeStamp = trusted().timeStamp;
  const auto first = static_cast<double>(GetFirstInstallTimeStamp());
  print("isInit", isInit());
  print("online ts", timeStamp);
  print("device ts", DeviceTimestamp());
  print("first ts", first);
  print("date", Text(GetDate(timeStamp)));
  print("day", Text(GetDay(timeStamp)));
  print("ts diff since first install", timeStamp - first);
  print("first date", Text(GetDate(first)));
  print("first day", Text(GetDay(first)));
  print("day index", GetDayIndex());
  print("remaining", FormatRemainingDayTime());
  print("remaining sec", GetRemainingDaySeconds());
}

}  // namespace game
