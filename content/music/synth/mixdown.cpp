#include "content/music/synth/mixdown.h"

#include <limits>
#include <map>
#include <tuple>

#include "content/music/synth/effects.h"
#include "content/music/synth/signal.h"

namespace content::synth {
namespace {

using engine::Samples;
using engine::Vec2;

std::size_t SampleAt(double seconds) { return std::lround(seconds * engine::kSampleRate); }

/// A second of sound: all that is held as floats at once, beside the notes being played.
constexpr std::size_t kPiece = engine::kSampleRate;
/// Longer than any note rings.
constexpr std::size_t kLongestRing = 8 * std::size_t{engine::kSampleRate};

/// The buses of one loop, mixed a piece at a time, so that the whole loop is only ever held in sixteen bits.
/// Whatever sounds past the end wraps round to the beginning.
class Desk {
 public:
  explicit Desk(const Score& score)
      : _beatSeconds(score.beatSeconds()), _length(SampleAt(score.seconds())), _notes(Notes(score)) {
    for (const Note& note : _notes) {
      std::size_t& last = _lastBeginnings[KeyOf(note)];
      last = std::max(last, SampleAt(note.begins));
    }
  }

  engine::Pcm Master(const std::stop_token& stop) {
    constexpr double kDottedQuaver = 0.75;
    Echo echo(kDottedQuaver * _beatSeconds);
    Reverb reverb;
    // The loop's end is played into the effects first, so that its beginning hears them as on a repeat. The
    // notes that ring into that end, or round into the beginning, are made on the way there.
    const std::size_t runUp = _length - std::min(kRunUp, _length);
    for (std::size_t from = runUp - std::min(kLongestRing, runUp); from < runUp; from += kPiece)
      MixPiece(from, std::min(kPiece, runUp - from));
    for (std::size_t from = runUp; from < _length; from += kPiece) {
      MixPiece(from, std::min(kPiece, _length - from));
      for (std::size_t i = 0; i < _mix.size(); ++i) {
        echo(_echo[i]);
        reverb(_reverb[i]);
      }
    }

    engine::Pcm loop(_length);
    for (std::size_t from = 0; from < _length; from += kPiece) {
      if (stop.stop_requested()) return {};
      MixPiece(from, std::min(kPiece, _length - from));
      for (std::size_t i = 0; i < _mix.size(); ++i) {
        Vec2 sample = _mix[i];
        sample += echo(_echo[i]);
        sample += reverb(_reverb[i]);
        loop[from + i] = engine::ToPcm({SoftClip(sample.x), SoftClip(sample.y)});
      }
      // Forgets the sounds that no later piece hears.
      std::erase_if(_sounds, [&](const auto& entry) {
        return _lastBeginnings.at(entry.first) + entry.second.size() <= from + _mix.size();
      });
    }
    return loop;
  }

 private:
  using Key = std::tuple<Instrument, int, std::size_t>;

  static Key KeyOf(const Note& note) {
    return {note.channel->instrument, note.pitch, SampleAt(note.seconds)};
  }
  static Samples Sound(const Note& note) {
    return note.channel->instrument(Frequency(static_cast<float>(note.pitch)), note.seconds);
  }

  /// Calls `touch(local, k)` for each sample `k` of an event of `length` from `start` that falls in the
  /// piece, at its place `local` in the piece, in the order of `k`.
  void ForEachInPiece(std::size_t start, std::size_t length, const auto& touch) const {
    const std::size_t end = start + length;
    for (std::size_t lap = _from; lap < end; lap += _length) {
      const std::size_t low = std::max(start, lap), high = std::min(end, lap + _mix.size());
      for (std::size_t at = low; at < high; ++at) touch(at - lap, at - start);
    }
  }

  bool Reaches(std::size_t start, std::size_t length) const {
    const std::size_t end = start + length;
    for (std::size_t lap = _from; lap < end; lap += _length) {
      if (std::max(start, lap) < std::min(end, lap + _mix.size())) return true;
    }
    return false;
  }

  void MixPiece(std::size_t from, std::size_t count) {
    _from = from;
    _mix.assign(count, Vec2(0));
    _echo.assign(count, 0);
    _reverb.assign(count, 0);
    _ducking.assign(count, 1);
    for (const Note& note : _notes) {
      if (note.channel->instrument == Kick) MakeRoomFor(note);
    }
    for (const Note& note : _notes) Play(note);
  }

  void MakeRoomFor(const Note& kick) {
    constexpr float kDepth = 0.65f;
    const std::size_t dip = SampleAt(0.005);
    const std::size_t recovery = SampleAt(0.6 * _beatSeconds);
    ForEachInPiece(SampleAt(kick.begins), recovery, [&](std::size_t local, std::size_t i) {
      const float down = engine::Clamp01(static_cast<float>(i) / static_cast<float>(dip));
      const float up = glm::smoothstep(0.f, static_cast<float>(recovery), static_cast<float>(i));
      _ducking[local] *= 1 - kDepth * down * (1 - up);
    });
  }

  void Play(const Note& note) {
    const std::size_t start = SampleAt(note.begins);
    // A sound is made in the piece where its first note begins: only then is its length known.
    const auto made = _sounds.find(KeyOf(note));
    const bool heard = made == _sounds.end() ? start >= _from && start < _from + _mix.size()
                                             : Reaches(start, made->second.size());
    if (!heard) return;
    const Samples& sound = made == _sounds.end() ? SoundOf(note) : made->second;
    const Channel& channel = *note.channel;
    const Vec2 sides = glm::min(Vec2(1 - channel.pan, 1 + channel.pan), Vec2(1));
    ForEachInPiece(start, sound.size(), [&](std::size_t local, std::size_t k) {
      const Vec2 sample = sound[k] * (channel.level * note.force * (channel.ducks ? _ducking[local] : 1));
      const float middle = (sample.x + sample.y) / 2;
      _mix[local] += sample * sides;
      _echo[local] += middle * channel.echo;
      _reverb[local] += middle * channel.reverb;
    });
  }

  /// A piece has thousands of notes, but only a hundred or so different ones.
  const Samples& SoundOf(const Note& note) {
    Samples& sound = _sounds[KeyOf(note)];
    if (sound.empty()) sound = Sound(note);
    return sound;
  }

  double _beatSeconds;
  std::size_t _length;
  std::vector<Note> _notes;
  std::map<Key, std::size_t> _lastBeginnings;
  std::map<Key, Samples> _sounds;
  /// Where the piece begins in the loop.
  std::size_t _from = 0;
  Samples _mix;
  std::vector<float> _echo;
  std::vector<float> _reverb;
  std::vector<float> _ducking;
};

}  // namespace

std::shared_ptr<engine::AudioClip> LoopOf(std::string name, Score score) {
  const double seconds = score.seconds();
  return std::make_shared<engine::AudioClip>(
      std::move(name), seconds,
      engine::AudioClip::PcmSynthesis(
          [score = std::move(score)](const std::stop_token& stop) { return Desk(score).Master(stop); }));
}

}  // namespace content::synth
