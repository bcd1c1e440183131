#pragma once

namespace Varnex::Extend {

/// Silences the game for the length of an ad. Both act on the audio sources of active objects.
class Sound {
 public:
  static void SoundMute();
  /// Whoever muted them.
  static void SoundOpen();
};

}  // namespace Varnex::Extend
