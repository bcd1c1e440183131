#pragma once

#include <chrono>
#include <string>

#include "sdk/progression/notifications/notif.h"

namespace Velkor::Services::MetaGame::LocalNotifications {

/// The device's notification service, on the native side.
class NotificationService {
 public:
  // The names that the native side answers to.
  static constexpr const char* kClass = "Notifications";
  /// Takes the text of a JSON object with "id", "delayMs", "title", "message", "callbackData" and the looks.
  static constexpr const char* kSchedule = "schedule";
  static constexpr const char* kCancelAll = "cancelAll";
  static constexpr const char* kLaunchCallback = "launchCallback";

  static void Schedule(int id, std::chrono::milliseconds delay, const std::string& title, const Notif& notif);
  static void CancelAll();
  /// The callback data of the notification that opened the application; empty when none did.
  static std::string LaunchCallbackData();
};

}  // namespace Velkor::Services::MetaGame::LocalNotifications
