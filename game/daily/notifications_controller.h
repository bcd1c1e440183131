#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/daily/clock.h"
#include "sdk/progression/notifications/local_notification_handler.h"

namespace game {

/// Queues the reminders of the daily race each time the player leaves. It shares its object with the SDK's
/// notification handler.
class NotificationsController final : public engine::Behaviour {
 public:
  static constexpr const char* newRaceId = "new_race";
  static constexpr const char* raceEndsSoonId = "race_expires_soon";

  // Set by the scene.
  /// The hour of the morning's reminder, and how many hours before midnight the evening's comes.
  int newRaceNotifTime = 9;
  int timeRaceEndsSoonDelay = 6;
  std::string newRaceText = "New city event! Get to the 1st place to unlock awesome content.";
  /// "%%" stands for `timeRaceEndsSoonDelay`.
  std::string raceEndsSoonText =
      "Only %%h left to show your Frelto skills in a new city to unlock exclusive content!";

  void AddNewRaceNotif();
  void AddNRaceEndsNotif();

  void OnNotificationsSettingsChanged(bool enabled);
  /// An ordinary launch has no name, and is not reported.
  void OnAppLaunchedFromNotif(const std::string& notifName);

 private:
  void OnFirstFrame() override { StartTask(RegisterWhenReady()); }

  engine::Task RegisterWhenReady();
  void QueueIfAhead(Clock::Date date, const std::string& message, const char* id);

  engine::Ref<Velkor::LocalNotificationHandler> _handler;
};

}  // namespace game
