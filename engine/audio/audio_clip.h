#pragma once

#include <cstdint>
#include <functional>
#include <future>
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

/// A sound that is made by code. Its length is known at once; its samples are computed on a thread of their
/// own, and only when an output wants them. Shared by the sources that play it.
class AudioClip {
 public:
  /// Runs off the main thread, so it must not touch the engine. It may give up once a stop is requested.
  using Synthesis = std::function<Samples(const std::stop_token& stop)>;
  /// The same, for a clip that is long enough never to be wanted whole as floats.
  using PcmSynthesis = std::function<Pcm(const std::stop_token& stop)>;

  AudioClip(std::string name, double seconds, Synthesis synthesis);
  AudioClip(std::string name, double seconds, PcmSynthesis synthesis);

  const std::string& name() const { return _name; }
  double seconds() const { return _seconds; }

  /// Begins the synthesis, unless it has begun. The result is cut or padded to the clip's length.
  const std::shared_future<Pcm>& Synthesise();
  /// Frees the samples, once an output has a copy of its own.
  void Release() { _samples = {}; }

 private:
  std::string _name;
  double _seconds;
  PcmSynthesis _synthesis;
  std::shared_future<Pcm> _samples;
  std::jthread _thread;
};

}  // namespace engine
