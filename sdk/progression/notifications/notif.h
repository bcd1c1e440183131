#pragma once

#include <chrono>
#include <string>
#include <utility>

#include "engine/core/color.h"

namespace Velkor::Services::MetaGame::LocalNotification {
/// For a delay, a month is 30 days and a year is the calendar's.
enum class LOCALNOTIFICATION_UNIT { Seconds, Minutes, Hours, Days, Months, Years };
}  // namespace Velkor::Services::MetaGame::LocalNotification

namespace Velkor::Services::MetaGame::LocalNotifications {

using LocalNotification::LOCALNOTIFICATION_UNIT;
/// The device's wall-clock time.
using LocalDate = std::chrono::local_time<std::chrono::milliseconds>;

enum class NotificationIcon { Bell, Clock, Event, Heart, Message, Star };
enum class NotificationImportance { Min, Low, Default, High, Max };

/// A notification in the handler's queue.
struct Notif {
  /// Due that long after each scheduling pass.
  Notif(int duration, LOCALNOTIFICATION_UNIT timeUnit, std::string message, std::string callbackData = {},
        bool isRuntime = false)
      : isRuntimeNotif(isRuntime),
        duration(duration),
        timeUnit(timeUnit),
        message(std::move(message)),
        callbackData(std::move(callbackData)) {}
  Notif(LocalDate date, std::string message, std::string callbackData = {}, bool isRuntime = false)
      : fixedDate(true),
        date(date),
        isRuntimeNotif(isRuntime),
        message(std::move(message)),
        callbackData(std::move(callbackData)) {}

  bool fixedDate = false;
  LocalDate date;
  /// Queued by a close action, and so for one pass only.
  bool isRuntimeNotif = false;
  int duration = 0;
  LOCALNOTIFICATION_UNIT timeUnit = LOCALNOTIFICATION_UNIT::Seconds;

  std::string message;
  /// Comes back when the application is opened from this notification.
  std::string callbackData;

  bool sound = true;
  bool vibrate = true;
  bool light = false;
  NotificationIcon smallIcon = NotificationIcon::Star;
  engine::Color color = engine::kBlack;
  bool Multiline = true;
  NotificationImportance importance = NotificationImportance::Default;
  engine::Color lightColor = engine::Color::Hex(0xff0000);
};

}  // namespace Velkor::Services::MetaGame::LocalNotifications
