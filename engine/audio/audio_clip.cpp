#include "engine/audio/audio_clip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, double seconds, Synthesis synthesis)
    : _name(std::move(name)), _seconds(seconds), _synthesis(std::move(synthesis)) {
  if (!(seconds > 0)) throw std::invalid_argument("The audio clip \"" + _name + "\" has no length");
}

const std::shared_future<Samples>& AudioClip::Synthesise() {
  if (_samples.valid()) return _samples;
  std::packaged_task<Samples(std::stop_token)> work([this](const std::stop_token& stop) {
    Samples samples = _synthesis(stop);
    samples.resize(std::lround(_seconds * kSampleRate));
    return samples;
  });
  _samples = work.get_future();
  _thread = std::jthread(std::move(work));
  return _samples;
}

}  // namespace engine
