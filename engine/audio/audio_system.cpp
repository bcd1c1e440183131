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
  std::erase_if(_playbacks, [&](Playback& playback) {
    if (playback.source.get() != &source) return false;
    Drop(std::move(playback.voice));
    return true;
  });
}

void AudioSystem::Prepare(const std::shared_ptr<AudioClip>& clip) {
  if (!_device) return;
  // A stream holds a moment of sound at a time, so there is no need to make them one after the other.
  if (clip->streamed()) return clip->PrepareStream();
  _toPrepare.push_back(clip);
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
  std::erase_if(_broken, [](const auto& clip) { return clip.expired(); });
  std::erase_if(_dropped, [](const auto& voice) { return voice->finished(); });
  if (_output == AudioOutput::Loopback) Record();
}

void AudioSystem::Record() {
  _samplesOwed += static_cast<double>(Time::realDelta()) * kSampleRate;
  int count = static_cast<int>(std::lround(_samplesOwed));
  _samplesOwed -= count;
  // Streams are topped up on this thread, so that a recording is the same every time.
  for (; count > 0; count -= AudioVoice::kStreamPiece) {
    for (const Playback& playback : _playbacks) {
      if (playback.voice) playback.voice->TopUp();
    }
    for (const auto& voice : _tails) voice->TopUp();
    _device->Render(std::min(count, AudioVoice::kStreamPiece), _recording);
  }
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
  for (auto& voice : _tails) {
    if (!voice->sounding()) Drop(std::move(voice));
  }
  std::erase(_tails, nullptr);
}

void AudioSystem::Sound(Playback& playback) {
  const AudioSource& source = *playback.source;
  if (!playback.voice) playback.voice = VoiceFor(source);
  if (!playback.voice) return;
  playback.voice->Apply(
      {.gain = source.gain() * Audio::masterVolume(), .loop = source.loop, .paused = !source.playing()});
}

std::unique_ptr<AudioVoice> AudioSystem::VoiceFor(const AudioSource& source) {
  const auto& clip = source.clip();
  if (!clip->streamed()) {
    auto buffer = BufferOf(clip);
    return buffer ? std::make_unique<AudioVoice>(*_device, std::move(buffer), source.time()) : nullptr;
  }
  auto stream = StreamOf(clip);
  if (!stream) return nullptr;
  const auto feeding =
      _output == AudioOutput::Device ? AudioVoice::Feeding::OnItsOwn : AudioVoice::Feeding::WhenTold;
  return std::make_unique<AudioVoice>(*_device, std::move(stream), clip->length(), source.time(), feeding);
}

std::unique_ptr<AudioStream> AudioSystem::StreamOf(const std::shared_ptr<AudioClip>& clip) {
  if (_broken.contains(clip)) return nullptr;
  std::unique_ptr<AudioStream> stream;
  bool made = false;
  // As with a synthesis, a player's frame never waits, a recording does, and a failure is reported once.
  Guarded("the audio clip \"" + clip->name() + "\"", [&] {
    stream = clip->TakeStream(_output == AudioOutput::Loopback);
    made = true;
  });
  if (!made) _broken.insert(clip);
  return stream;
}

void AudioSystem::Drop(std::unique_ptr<AudioVoice> voice) {
  if (!voice) return;
  voice->Silence();
  if (!voice->finished()) _dropped.push_back(std::move(voice));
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
