#pragma once

namespace desktop {

/// Gives the running engine, on any host, the answers that a phone's native side would: the publisher's ads
/// and legal pages, the Europe check, analytics, notifications, the vibrator and the store. It touches
/// nothing but the host and its data folder.
void ProvideNativeSide();

}  // namespace desktop
