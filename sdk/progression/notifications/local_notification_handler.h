#pragma once

#include <string>
#include <vector>

#include "foundation/core/scenix_singleton.h"
#include "sdk/progression/notifications/notif.h"

namespace Velkor::Services::MetaGame::LocalNotifications {

/// Keeps a queue of notifications, has the device schedule them whenever the application loses the focus or
/// quits, and cancels them when it comes back.
class LocalNotificationHandler final : public foundation::ScenixSingleton<LocalNotificationHandler> {
 public:
  // Set by the scene.
  bool AreNotificationsEnabled = true;
  /// When empty, the product's name.
  std::string notifTitle;
  std::vector<Notif> notifs;
  /// The player's first answer to the system's question; true for yes.
  engine::Event<bool> OnNotificationsSettingsChanged;
  /// On waking, with the callback data of the notification that opened the application, or with no text.
  engine::Event<const std::string&> OnAppLaunchedFromNotification;

  /// True from the first frame on.
  bool isInit() const { return _isInit; }

  void AddNotification(Notif n);
  void AddNotification(int duration, LOCALNOTIFICATION_UNIT timeunit, std::string message,
                       std::string callbackData = {});
  void AddNotification(LocalDate date, std::string message, std::string callbackData = {});
  void clearAllNotifications() { notifs.clear(); }

  /// `a` runs at the start of every scheduling pass. What it queues is for that pass alone.
  void ExecuteOnApplicationClose(engine::Action a) { _actions.push_back(std::move(a)); }
  void ResetAllActionsOnApplicationClose() { _actions.clear(); }

  /// A scheduling pass. What is overdue is skipped; a close action that throws ends the pass.
  void SendLocalNotifications();
  void cancelAllLocalNotifications();

  /// Seconds until the queue's entry is due, and 0 when there is no such entry.
  double GetDelay(int i) const;
  /// What orders the queue.
  static LocalDate GetDate(const Notif& n);

  /// The native side's report of the player's answer: "1", "0", or "-1" for an error. Only the first counts.
  void _OnNotificationsSettingsChanged(const std::string& data);

 private:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFocusChanged(bool focused) override;
  void OnQuit() override { SendLocalNotifications(); }
  void OnNativeMessage(const std::string& method, const std::string& argument) override;

  void RunCloseActions();
  void ScheduleQueue();
  void EndPass();

  std::vector<engine::Action> _actions;
  bool _isAdingRuntime = false;
  bool _isInit = false;
};

}  // namespace Velkor::Services::MetaGame::LocalNotifications

namespace Velkor {
using Services::MetaGame::LocalNotifications::LocalNotificationHandler;
}
