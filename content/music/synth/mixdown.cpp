#include "content/music/synth/mixdown.h"

#include <map>
#include <tuple>

#include "content/music/synth/effects.h"
#include "content/music/synth/signal.h"

namespace content::synth {
namespace {

using engine::Samples;
using engine::Vec2;

std::size_t SampleAt(double seconds) { return std::lround(seconds * engine::kSampleRate); }

/// The buses of one loop. Whatever sounds past the end wraps round to the beginning.
class Desk {
 public:
  explicit Desk(const Score& score)
      : _beatSeconds(score.beatSeconds()),
        _mix(SampleAt(score.seconds())),
        _echo(_mix.size()),
        _reverb(_mix.size()),
        _ducking(_mix.size(), 1) {}

  void MakeRoomFor(const Note& kick) {
    constexpr float kDepth = 0.65f;
    const std::size_t dip = SampleAt(0.005);
    const std::size_t recovery = SampleAt(0.6 * _beatSeconds);
    for (std::size_t i = 0; i < recovery; ++i) {
      const float down = engine::Clamp01(static_cast<float>(i) / static_cast<float>(dip));
      const float up = glm::smoothstep(0.f, static_cast<float>(recovery), static_cast<float>(i));
      _ducking[(SampleAt(kick.begins) + i) % _mix.size()] *= 1 - kDepth * down * (1 - up);
    }
  }

  void Play(const Note& note) {
    const Channel& channel = *note.channel;
    const Vec2 sides = glm::min(Vec2(1 - channel.pan, 1 + channel.pan), Vec2(1));
    std::size_t at = SampleAt(note.begins);
    for (const Vec2& raw : SoundOf(note)) {
      const Vec2 sample = raw * (channel.level * note.force * (channel.ducks ? _ducking[at] : 1));
      const float middle = (sample.x + sample.y) / 2;
      _mix[at] += sample * sides;
      _echo[at] += middle * channel.echo;
      _reverb[at] += middle * channel.reverb;
      if (++at == _mix.size()) at = 0;
    }
  }

  Samples Master() && {
    constexpr double kDottedQuaver = 0.75;
    AddEcho(_echo, kDottedQuaver * _beatSeconds, _mix);
    AddReverb(_reverb, _mix);
    for (Vec2& sample : _mix) sample = {SoftClip(sample.x), SoftClip(sample.y)};
    return std::move(_mix);
  }

 private:
  /// A piece has thousands of notes, but only a hundred or so different ones.
  const Samples& SoundOf(const Note& note) {
    const Instrument instrument = note.channel->instrument;
    Samples& sound = _sounds[{instrument, note.pitch, SampleAt(note.seconds)}];
    if (sound.empty()) sound = instrument(Frequency(static_cast<float>(note.pitch)), note.seconds);
    return sound;
  }

  double _beatSeconds;
  Samples _mix;
  std::vector<float> _echo;
  std::vector<float> _reverb;
  std::vector<float> _ducking;
  std::map<std::tuple<Instrument, int, std::size_t>, Samples> _sounds;
};

Samples Mixdown(const Score& score, const std::stop_token& stop) {
  const std::vector<Note> notes = Notes(score);
  Desk desk(score);
  for (const Note& note : notes) {
    if (note.channel->instrument == Kick) desk.MakeRoomFor(note);
  }
  for (const Note& note : notes) {
    if (stop.stop_requested()) return {};
    desk.Play(note);
  }
  return std::move(desk).Master();
}

}  // namespace

std::shared_ptr<engine::AudioClip> LoopOf(std::string name, Score score) {
  const double seconds = score.seconds();
  return std::make_shared<engine::AudioClip>(
      std::move(name), seconds,
      [score = std::move(score)](const std::stop_token& stop) { return Mixdown(score, stop); });
}

}  // namespace content::synth
