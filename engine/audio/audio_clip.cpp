/*
 * Converts samples between floats and sixteen bits, and makes a clip's sound on background
 * threads. All three constructors lead to one PCM synthesis, which runs once and leaves its result
 * in a shared future; streams are instead made one ahead. The futures are checked and replaced
 * without a lock, so calls on one clip must not overlap.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>
#include <utility>

namespace engine {

// The conversion cuts off the fraction: 0.5 becomes 16383, and 1 becomes 32767.
PcmSample ToPcm(Vec2 sample) { return PcmSample(glm::clamp(sample, -1.f, 1.f) * float{INT16_MAX}); }

Pcm ToPcm(const Samples& samples) {
  Pcm pcm;
  pcm.reserve(samples.size());
  for (const Vec2& sample : samples) pcm.push_back(ToPcm(sample));
  return pcm;
}

Vec2 FromPcm(PcmSample sample) { return Vec2(sample) / float{INT16_MAX}; }

AudioClip::AudioClip(std::string name, double seconds, Synthesis synthesis)
    : AudioClip(std::move(name), seconds,
                PcmSynthesis([synthesis = std::move(synthesis)](const std::stop_token& stop) {
                  return ToPcm(synthesis(stop));
                })) {}

AudioClip::AudioClip(std::string name, double seconds, PcmSynthesis synthesis)
    : _name(std::move(name)), _seconds(seconds), _synthesis(std::move(synthesis)) {
  // Written as a negation so that NaN is refused too.
  if (!(seconds > 0)) throw std::invalid_argument("The audio clip \"" + _name + "\" has no length");
}

AudioClip::AudioClip(std::string name, double seconds, Streaming streaming)
    : AudioClip(std::move(name), seconds, PcmSynthesis([this](const std::stop_token&) {
                  Pcm samples(length());
                  _streaming()->Read(samples);
                  return samples;
                })) {
  // Set only after the delegated constructor has finished; the synthesis above reads it when it
  // runs, not when it is made.
  _streaming = std::move(streaming);
}

const std::shared_future<Pcm>& AudioClip::Synthesise() {
  if (_samples.valid()) return _samples;
  std::packaged_task<Pcm(std::stop_token)> work([this](const std::stop_token& stop) {
    Pcm samples = _synthesis(stop);
    samples.resize(length());
    return samples;
  });
  _samples = work.get_future();
  // After a `Release` this may replace an earlier thread, which is asked to stop and joined first.
  _thread = std::jthread(std::move(work));
  return _samples;
}

void AudioClip::PrepareStream() {
  if (_stream.valid()) return;
  std::packaged_task<std::unique_ptr<AudioStream>()> work(_streaming);
  _stream = work.get_future();
  _streamThread = std::jthread(std::move(work));
}

std::unique_ptr<AudioStream> AudioClip::TakeStream(bool wait) {
  PrepareStream();
  if (!wait && _stream.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  // Emptying `_stream` is what lets `PrepareStream` begin another.
  auto stream = std::exchange(_stream, {});
  // The next one is made at once, so that the clip can begin again without a wait.
  PrepareStream();
  return stream.get();
}

}  // namespace engine
