#pragma once

#include <string>

namespace Velkor::Services::ExternalServices::Analytics {

/// The events of menus and sessions. A run counts as a session from the first menu that it opens or closes.
class CommonEvents {
 public:
  /// Also closes the menu that was opened before, even if that has been reported already.
  static void OpenMenu(const std::string& menu);
  /// With the time since the last `OpenMenu`.
  static void CloseMenu(const std::string& menu);

  static void Reachability();
  static void SessionCountEvent();
  static void SessionTimeEvent();
};

}  // namespace Velkor::Services::ExternalServices::Analytics

namespace Velkor {
using Services::ExternalServices::Analytics::CommonEvents;
}
