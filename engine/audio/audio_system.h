#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/host/host.h"

namespace engine {

/// Runs the clocks of the sources that play, and has the device follow them at each frame's end. Made when
/// the first sound is wanted; the rest of the engine goes through `Audio` and `AudioSource`.
class AudioSystem {
 public:
  AudioSystem();

  void Join(AudioSource& source);
  void Leave(const AudioSource& source);

  void Prepare(const std::shared_ptr<AudioClip>& clip);
  Samples TakeRecording() { return std::exchange(_recording, {}); }

 private:
  struct Playback {
    Ref<AudioSource> source;
    /// Null until the clip's samples are ready, and for good when nothing listens.
    std::unique_ptr<AudioVoice> voice;
    bool begun = false;
  };

  void Update();
  void PrepareNext();
  void Record();
  void RetireEnded();
  void Sound(Playback& playback);
  /// Null while the clip's samples, or its stream, are being made.
  std::unique_ptr<AudioVoice> VoiceFor(const AudioSource& source);
  std::shared_ptr<const AudioBuffer> BufferOf(const std::shared_ptr<AudioClip>& clip);
  std::unique_ptr<AudioStream> StreamOf(const std::shared_ptr<AudioClip>& clip);
  /// Silences it at once, and destroys it once its stream's thread has ended.
  void Drop(std::unique_ptr<AudioVoice> voice);

  AudioOutput _output = CurrentHost().audioOutput();
  std::unique_ptr<AudioDevice> _device;
  std::map<std::weak_ptr<AudioClip>, std::shared_ptr<const AudioBuffer>, std::owner_less<>> _buffers;
  /// Streamed clips whose streams could not be made, which stay silent.
  std::set<std::weak_ptr<AudioClip>, std::owner_less<>> _broken;
  std::deque<std::shared_ptr<AudioClip>> _toPrepare;
  std::vector<Playback> _playbacks;
  /// The device runs a little behind the engine's clock: these finish what their sources think is over.
  std::vector<std::unique_ptr<AudioVoice>> _tails;
  std::vector<std::unique_ptr<AudioVoice>> _dropped;
  Samples _recording;
  double _samplesOwed = 0;
};

}  // namespace engine
