/*
 * Drives one engine audio source from start to clean-up. `Init` must come before `Play`, since it
 * sets the source to be used. `Play` starts it along with a repeating check, and a finished clip,
 * an explicit stop and the destruction of the object meet in `Stop`.
 */
#include "game/audio/sound_manager/velkor_audio_source.h"

#include "game/audio/sound_manager/sound_manager.h"

namespace Velkor::Services::GameTools::Sound {
namespace {

constexpr float kEndWatchSeconds = 0.33f;

}  // namespace

VelkorAudioSource& VelkorAudioSource::Init(IdentifiedAudioClip clip,
                                           const std::shared_ptr<engine::AudioMixerGroup>& mixer,
                                           engine::Ref<engine::AudioSource> audioSource, EndAction onEnd) {
  _clip = std::move(clip);
  _audioSource = audioSource ? *audioSource : object().Add<engine::AudioSource>();
  _audioSource->SetClip(_clip.AudioClip);
  if (mixer) _audioSource->output = mixer;
  // With no mixer and a clip ID of "Drum" this gives "VelkorAudioSource_Drum".
  _id = "VelkorAudioSource_" + (mixer ? mixer->name() : "") + _clip.ID;
  OnEnd = std::move(onEnd);
  _paused = _stopped = false;
  return *this;
}

VelkorAudioSource& VelkorAudioSource::Init(engine::AudioSource& audioSource, SoundType type) {
  const auto& clip = audioSource.clip();
  return Init({"Clip_" + (clip ? clip->name() : ""), type, clip}, nullptr, audioSource);
}

void VelkorAudioSource::Play() {
  if (_stopped) return;
  _paused = false;
  _audioSource->Play();
  // A replay keeps the check that is already running instead of adding a second.
  if (_stopSequence.IsRunning()) return;
  _stopSequence = Sequence::Create().AddAction(engine::Callback(this, &VelkorAudioSource::StopIfEnded));
  _stopSequence.RunRepeat(Sequence::kEndless, 0, kEndWatchSeconds);
}

void VelkorAudioSource::StopIfEnded() {
  // Both signs are needed: a source paused at 4.2 seconds is not at 0, so it is not taken for one
  // that has ended.
  if (!_audioSource || (_audioSource->time() == 0 && !_audioSource->playing())) Stop();
}

void VelkorAudioSource::Stop() {
  // Destroying the object can call `Stop` again through `OnDestroyed`; the flag, set first, ends
  // that second call here.
  if (std::exchange(_stopped, true)) return;
  SoundManager::Unregister(*this);
  if (_stopSequence.IsRunning()) _stopSequence.StopNow();
  if (_audioSource) _audioSource->Stop();
  object().Destroy();
  // Last, so that an end action which starts or stops sounds finds this one already unregistered.
  if (OnEnd) OnEnd(*this);
}

void VelkorAudioSource::Pause() {
  _paused = true;
  _audioSource->Pause();
}

void VelkorAudioSource::Resume() {
  if (std::exchange(_paused, false)) {
    _audioSource->UnPause();
  } else if (!_audioSource->playing()) {
    Play();
  }
}

void VelkorAudioSource::SetMuted(bool muted) { _audioSource->mute = _muted = muted; }

void VelkorAudioSource::Replace(IdentifiedAudioClip clip) {
  _clip = std::move(clip);
  _audioSource->SetClip(_clip.AudioClip);
  Play();
}

std::string VelkorAudioSource::ToString() const {
  return fmt::format(
      "VelkorAudioSource{{\nID : {},\nAudioSource : {},\nIdentifiedAudioClip : {}\nIsPaused : {}\n"
      "IsStopped : {}\nOnEnd : {}}}",
      _id, _audioSource ? _audioSource->object().name() : "", _clip.ToString(), _paused ? "True" : "False",
      _stopped ? "True" : "False", OnEnd ? "Action" : "");
}

}  // namespace Velkor::Services::GameTools::Sound
