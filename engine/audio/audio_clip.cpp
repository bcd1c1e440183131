#include "engine/audio/audio_clip.h"

#include <stdexcept>

namespace engine {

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
  if (!(seconds > 0)) throw std::invalid_argument("The audio clip \"" + _name + "\" has no length");
}

const std::shared_future<Pcm>& AudioClip::Synthesise() {
  if (_samples.valid()) return _samples;
  std::packaged_task<Pcm(std::stop_token)> work([this](const std::stop_token& stop) {
    Pcm samples = _synthesis(stop);
    samples.resize(std::lround(_seconds * kSampleRate));
    return samples;
  });
  _samples = work.get_future();
  _thread = std::jthread(std::move(work));
  return _samples;
}

}  // namespace engine
