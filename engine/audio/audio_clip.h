#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/math.h"

namespace engine {

inline constexpr int kSampleRate = 44100;

/// Stereo sound at `kSampleRate`: x is the left channel and y the right, each from -1 to 1.
using Samples = std::vector<Vec2>;

/// A stereo sample as the sound device keeps it, in sixteen bits a channel.
using PcmSample = glm::vec<2, std::int16_t>;
/// The same sound in half the memory of `Samples`, which is how a long clip is best made.
using Pcm = std::vector<PcmSample>;

/// Cut to the range from -1 to 1.
PcmSample ToPcm(Vec2 sample);
Pcm ToPcm(const Samples& samples);
Vec2 FromPcm(PcmSample sample);

/// The samples of a clip in order, made a little at a time, so that a long clip is never held whole. Used by
/// one thread at a time.
class AudioStream {
 public:
  virtual ~AudioStream() = default;
  /// Fills `samples` with those that follow. The clip's first sample comes again after its last.
  virtual void Read(std::span<PcmSample> samples) = 0;
};

/// A sound that is made by code. Its length is known at once; its samples are computed on a thread of their
/// own, and only when an output wants them. Shared by the sources that play it.
class AudioClip {
 public:
  /// Runs off the main thread, so it must not touch the engine. It may give up once a stop is requested.
  using Synthesis = std::function<Samples(const std::stop_token& stop)>;
  /// The same, for a clip that is long enough never to be wanted whole as floats.
  using PcmSynthesis = std::function<Pcm(const std::stop_token& stop)>;
  /// A stream from the clip's beginning, for a clip that is long enough never to be wanted whole at all. Runs
  /// off the main thread, as a synthesis does.
  using Streaming = std::function<std::unique_ptr<AudioStream>()>;

  AudioClip(std::string name, double seconds, Synthesis synthesis);
  AudioClip(std::string name, double seconds, PcmSynthesis synthesis);
  AudioClip(std::string name, double seconds, Streaming streaming);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return _name; }
  double seconds() const { return _seconds; }
  /// In samples.
  std::size_t length() const { return static_cast<std::size_t>(std::lround(_seconds * kSampleRate)); }

  /// Begins the synthesis, unless it has begun. The result is cut or padded to the clip's length. A streamed
  /// clip is read whole from a stream of its own, which is only worth it in tests.
  const std::shared_future<Pcm>& Synthesise();
  /// Frees the samples, once an output has a copy of its own.
  void Release() { _samples = {}; }

  /// Whether the clip is played from streams, rather than held whole by the sound device.
  bool streamed() const { return static_cast<bool>(_streaming); }
  /// Begins making a stream on a thread of its own, unless one is being made or is ready.
  void PrepareStream();
  /// The stream that was made ahead, and begins the next one, so that the clip can begin again at once. Null
  /// while it is being made, unless `wait`. Throws what making it threw.
  std::unique_ptr<AudioStream> TakeStream(bool wait);

 private:
  std::string _name;
  double _seconds;
  PcmSynthesis _synthesis;
  Streaming _streaming;
  std::shared_future<Pcm> _samples;
  std::future<std::unique_ptr<AudioStream>> _stream;
  std::jthread _thread;
  std::jthread _streamThread;
};

}  // namespace engine
