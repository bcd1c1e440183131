#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// An open OpenAL device with its context. There is one at a time, and it outlives its buffers and voices.
class AudioDevice {
 public:
  /// How many buffers it plays at once, at most.
  static constexpr int kMostVoices = 32;

  /// Both are null when the device cannot be opened.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  static std::unique_ptr<AudioDevice> OpenLoopback();

  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// Loopback only: mixes that many more samples onto the end of `recording`.
  void Render(int count, Samples& recording);

 private:
  struct Handles;

  explicit AudioDevice(std::unique_ptr<Handles> handles);

  std::unique_ptr<Handles> _handles;
};

/// Samples that the device holds.
class AudioBuffer {
 public:
  explicit AudioBuffer(const Pcm& samples);
  explicit AudioBuffer(const Samples& samples) : AudioBuffer(ToPcm(samples)) {}
  ~AudioBuffer();
  AudioBuffer(const AudioBuffer&) = delete;
  AudioBuffer& operator=(const AudioBuffer&) = delete;

  unsigned id() const { return _id; }

 private:
  unsigned _id = 0;
};

/// One playing of a buffer, which falls silent when it is destroyed.
class AudioVoice {
 public:
  struct Controls {
    float gain = 1;
    bool loop = false;
    bool paused = false;
  };

  /// Silent until its first `Apply`.
  AudioVoice(std::shared_ptr<const AudioBuffer> buffer, double fromSeconds);
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  void Apply(Controls controls);
  /// Whether the device is still mixing it.
  bool sounding() const;

 private:
  std::shared_ptr<const AudioBuffer> _buffer;
  unsigned _id = 0;
  bool _paused = true;
};

}  // namespace engine
