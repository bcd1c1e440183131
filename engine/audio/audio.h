#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

/// The running engine's sound output, which the host chooses.
class Audio {
 public:
  /// Scales everything that is heard, from 0 to 1.
  static float masterVolume();
  static void SetMasterVolume(float volume);

  /// Has the clip synthesised ahead of its first play, if anything is listening.
  static void Prepare(const std::shared_ptr<AudioClip>& clip);

  /// What the loopback output has played since the last call; empty on the other outputs.
  static Samples TakeRecording();
};

}  // namespace engine
