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

/// One playing of a buffer or of a stream, which falls silent when it is destroyed. Made and told what to do
/// on the main thread.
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
  AudioVoice(std::shared_ptr<const AudioBuffer> buffer, double fromSeconds);
  /// Plays `stream`, which stands at the beginning of a clip of `length` samples.
  AudioVoice(std::unique_ptr<AudioStream> stream, std::size_t length, double fromSeconds, Feeding feeding);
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
  struct Stream;

  std::shared_ptr<const AudioBuffer> _buffer;
  std::unique_ptr<Stream> _stream;
  unsigned _id = 0;
  bool _paused = true;
};

}  // namespace engine
