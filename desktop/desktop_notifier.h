#pragma once

#include <string>

namespace desktop {

/// Shows a notification on the real desktop, through `notify-send`, without waiting for it. Where that
/// program is missing, a warning is logged instead.
void ShowDesktopNotification(const std::string& title, const std::string& message);

}  // namespace desktop
