#pragma once

#include <string>

namespace Velkor::Services::CrossPromotion {

// The backend's addresses reach the browser, the downloader and the player only when they are plain web
// addresses: anything else is logged and dropped.

/// With the system's browser. False when it was not opened.
bool OpenWebAddress(const std::string& url);
/// A request whose answer nobody reads, as trackers expect.
void PingWebAddress(const std::string& url);

}  // namespace Velkor::Services::CrossPromotion
