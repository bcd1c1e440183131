#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Sums the voices that play on it, each at its gain, and sends the sum to the speakers, or to a recording
/// when it is a loopback. Made, told what to do and destroyed on the main thread; it outlives its voices. On
/// the speakers the system's sound thread mixes: it never allocates, and waits on the main thread only while
/// a voice is added or taken away.
class AudioDevice {
 public:
  /// How many voices it mixes at once, at most: any more stay silent.
  static constexpr int kMostVoices = 32;
  /// A voice's change of gain is spread over this many samples, so that it never clicks.
  static constexpr int kGainRamp = 256;

  /// Both are null when the device cannot be opened.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  static std::unique_ptr<AudioDevice> OpenLoopback();

  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// Loopback only: mixes that many more samples onto the end of `recording`.
  void Render(int count, Samples& recording);

 private:
  friend class AudioVoice;
  struct Mixer;
  struct Speakers;

  AudioDevice();

  std::unique_ptr<Mixer> _mixer;
  std::unique_ptr<Speakers> _speakers;
};

/// Samples that the device plays from, shared by the voices that play them.
class AudioBuffer {
 public:
  explicit AudioBuffer(Pcm samples) : _samples(std::move(samples)) {}
  explicit AudioBuffer(const Samples& samples) : AudioBuffer(ToPcm(samples)) {}

  const Pcm& samples() const { return _samples; }

 private:
  Pcm _samples;
};

/// One playing of a buffer or of a stream on a device, which falls silent when it is destroyed. Made and told
/// what to do on the main thread.
class AudioVoice {
 public:
  struct Controls {
    float gain = 1;
    bool loop = false;
    bool paused = false;
  };

  /// How a stream keeps the device's queue filled.
  enum class Feeding {
    /// A thread of the voice's own tops it up as the device plays, whatever the main thread is doing.
    OnItsOwn,
    /// `TopUp` must be called before the device mixes, for a device that mixes only when told to.
    WhenTold,
  };

  /// The device mixes no more than this many samples of a stream between two top-ups.
  static constexpr int kStreamPiece = kSampleRate / 4;

  /// Silent until its first `Apply`.
  AudioVoice(AudioDevice& device, std::shared_ptr<const AudioBuffer> buffer, double fromSeconds);
  /// Plays `stream`, which stands at the beginning of a clip of `length` samples.
  AudioVoice(AudioDevice& device, std::unique_ptr<AudioStream> stream, std::size_t length, double fromSeconds,
             Feeding feeding);
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  void Apply(Controls controls);
  /// Whether the device is still mixing it, or has more of its stream to mix.
  bool sounding() const;

  void TopUp();
  /// Falls silent at once. A stream's thread may take a moment more to end.
  void Silence();
  /// Whether it can be destroyed without waiting for its stream's thread.
  bool finished() const;

 private:
  friend struct AudioDevice::Mixer;
  struct Mixing;
  struct Stream;

  AudioDevice::Mixer& _mixer;
  std::shared_ptr<const AudioBuffer> _buffer;
  std::unique_ptr<Stream> _stream;
  std::unique_ptr<Mixing> _mixing;
  bool _paused = true;
};

}  // namespace engine
