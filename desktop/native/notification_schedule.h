#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace desktop {

/// The desktop's notification service. What is pending stands in a file of the data folder, as a JSON array
/// of the requests, each with its "dueUtcMs". Only what falls due while the game runs is ever shown.
class NotificationSchedule {
 public:
  /// There is no such file while nothing is pending.
  static std::filesystem::path Path();

  /// Takes the text of the request's JSON object.
  static void Add(std::string_view request);
  static void CancelAll();

  /// With the title and the message. Whoever has a desktop to show them on listens here.
  static engine::Event<const std::string&, const std::string&>& OnDue();
};

}  // namespace desktop
