#include "engine/audio/audio_system.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {

AudioSystem::AudioSystem() {
  if (_output != AudioOutput::None) {
    _device = _output == AudioOutput::Device ? AudioDevice::OpenSpeakers() : AudioDevice::OpenLoopback();
    if (!_device) Log::Warning("No sound device was found: there will be no sound");
  }
  Engine::Current().Every(Phase::Effects, [this] { Update(); });
}

void AudioSystem::Join(AudioSource& source) { _playbacks.push_back({source}); }

void AudioSystem::Leave(const AudioSource& source) {
  std::erase_if(_playbacks, [&](const Playback& playback) { return playback.source.get() == &source; });
}

void AudioSystem::Prepare(const std::shared_ptr<AudioClip>& clip) {
  if (_device) _toPrepare.push_back(clip);
}

// One at a time: mixing a tune takes several times the memory of the finished buffer.
void AudioSystem::PrepareNext() {
  if (_toPrepare.empty()) return;
  BufferOf(_toPrepare.front());
  if (_buffers.contains(_toPrepare.front())) _toPrepare.pop_front();
}

void AudioSystem::Update() {
  for (Playback& playback : _playbacks) {
    if (std::exchange(playback.begun, true)) playback.source->Advance(Time::realDelta());
  }
  RetireEnded();
  if (!_device) return;

  PrepareNext();
  for (Playback& playback : _playbacks) Sound(playback);
  std::erase_if(_buffers, [](const auto& entry) { return entry.first.expired(); });
  if (_output == AudioOutput::Loopback) Record();
}

void AudioSystem::Record() {
  _samplesOwed += static_cast<double>(Time::realDelta()) * kSampleRate;
  const int count = static_cast<int>(std::lround(_samplesOwed));
  _samplesOwed -= count;
  _device->Render(count, _recording);
}

void AudioSystem::RetireEnded() {
  const auto ended = [](const Playback& playback) {
    return playback.source->_state == AudioSource::State::Stopped;
  };
  for (Playback& playback : _playbacks) {
    if (!ended(playback) || !playback.voice) continue;
    playback.voice->Apply({.gain = playback.source->gain() * Audio::masterVolume()});
    _tails.push_back(std::move(playback.voice));
  }
  std::erase_if(_playbacks, ended);
  std::erase_if(_tails, [](const auto& voice) { return !voice->sounding(); });
}

void AudioSystem::Sound(Playback& playback) {
  const AudioSource& source = *playback.source;
  if (!playback.voice) {
    auto buffer = BufferOf(source.clip());
    if (!buffer) return;
    playback.voice = std::make_unique<AudioVoice>(std::move(buffer), source.time());
  }
  playback.voice->Apply(
      {.gain = source.gain() * Audio::masterVolume(), .loop = source.loop, .paused = !source.playing()});
}

std::shared_ptr<const AudioBuffer> AudioSystem::BufferOf(const std::shared_ptr<AudioClip>& clip) {
  if (const auto known = _buffers.find(clip); known != _buffers.end()) return known->second;

  // A player's frame never waits for a synthesis. A recording does, so that it is the same every time.
  const auto& samples = clip->Synthesise();
  const bool ready = samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  if (!ready && _output == AudioOutput::Device) return nullptr;

  // A synthesis that failed is reported once, and its clip stays silent.
  auto& buffer = _buffers[clip];
  Guarded("the audio clip \"" + clip->name() + "\"",
          [&] { buffer = std::make_shared<AudioBuffer>(samples.get()); });
  clip->Release();
  return buffer;
}

}  // namespace engine
