/*
 * Passes notification requests to the native side through calls by name, a schedule travelling as
 * one JSON text. No state is kept here between calls: the callback data leaves with the schedule
 * and is read back through LaunchCallbackData.
 */
#include "sdk/progression/notifications/notification_service.h"

#include "engine/host/native_bridge.h"
#include "foundation/json/json.h"

namespace Velkor::Services::MetaGame::LocalNotifications {
namespace {

// The array carries no names, so the order red, green, blue, alpha is what the reader must rely
// on.
JSONArray Channels(engine::Color color) { return JSONArray::Of({color.r, color.g, color.b, color.a}); }

}  // namespace

void NotificationService::Schedule(int id, std::chrono::milliseconds delay, const std::string& title,
                                   const Notif& notif) {
  // Enums travel as their integer values, so renumbering one changes what the native side
  // receives. A delay of 90 seconds goes out as 90000, and empty callback data as "default".
  const JSONObject request = {{"id", id},
                              {"delayMs", delay.count()},
                              {"title", title},
                              {"message", notif.message},
                              {"callbackData", notif.callbackData.empty() ? "default" : notif.callbackData},
                              {"sound", notif.sound},
                              {"vibrate", notif.vibrate},
                              {"light", notif.light},
                              {"lightColor", Channels(notif.lightColor)},
                              {"smallIcon", static_cast<int>(notif.smallIcon)},
                              {"smallIconColor", Channels(notif.color)},
                              {"largeIcon", "app_icon"},
                              {"multiline", notif.Multiline},
                              {"importance", static_cast<int>(notif.importance)}};
  engine::NativeBridge::Call(kClass, kSchedule, {request.ToString()});
}

void NotificationService::CancelAll() { engine::NativeBridge::Call(kClass, kCancelAll); }

std::string NotificationService::LaunchCallbackData() {
  const engine::NativeValue answer = engine::NativeBridge::Call(kClass, kLaunchCallback);
  // An answer that holds no string gives null here, and so an empty result instead of an
  // exception.
  const auto* data = std::get_if<std::string>(&answer);
  return data ? *data : std::string();
}

}  // namespace Velkor::Services::MetaGame::LocalNotifications
