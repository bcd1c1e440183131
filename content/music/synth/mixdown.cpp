#include "content/music/synth/mixdown.h"

#include <algorithm>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "content/music/synth/effects.h"
#include "content/music/synth/signal.h"

namespace content::synth {
namespace {

using engine::Samples;
using engine::Vec2;

std::size_t SampleAt(double seconds) { return std::lround(seconds * engine::kSampleRate); }

/// A tenth of a second or so: all that is held as floats at once, beside the notes being played.
constexpr std::size_t kPiece = 4096;
/// Longer than any note rings.
constexpr std::size_t kLongestRing = 8 * std::size_t{engine::kSampleRate};
/// A note's sound is kept while it rings, and for as long as this before the same note is played again.
constexpr std::size_t kHorizon = engine::kSampleRate;

/// The buses of one loop, mixed a piece at a time as it is read, so that the loop is never held whole.
/// Whatever sounds past the end wraps round to the beginning, and every lap is the same to the bit.
class Desk final : public engine::AudioStream {
 public:
  explicit Desk(std::shared_ptr<const Score> score)
      : _score(std::move(score)),
        _beatSeconds(_score->beatSeconds()),
        _length(SampleAt(_score->seconds())),
        _notes(Notes(*_score)),
        _echoEffect(kDottedQuaver * _beatSeconds),
        _echoAtStart(_echoEffect) {
    for (const Note& note : _notes) _beginnings[KeyOf(note)].push_back(SampleAt(note.begins));
    RunUp();
  }

  void Read(std::span<engine::PcmSample> samples) override {
    while (!samples.empty()) {
      if (_taken == _piece.size()) MixNext();
      const std::size_t count = std::min(samples.size(), _piece.size() - _taken);
      std::copy_n(_piece.begin() + static_cast<std::ptrdiff_t>(_taken), count, samples.begin());
      _taken += count;
      samples = samples.subspan(count);
    }
  }

 private:
  using Key = std::tuple<Instrument, int, std::size_t>;

  static constexpr double kDottedQuaver = 0.75;

  /// Plays the loop's end into the effects, so that its beginning hears them as on a repeat. The notes that
  /// ring into that end, or round into the beginning, are made on the way there.
  void RunUp() {
    const std::size_t runUp = _length - std::min(kRunUp, _length);
    for (std::size_t from = runUp - std::min(kLongestRing, runUp); from < runUp; from += kPiece) {
      MixPiece(from, std::min(kPiece, runUp - from));
    }
    for (std::size_t from = runUp; from < _length; from += kPiece) {
      MixPiece(from, std::min(kPiece, _length - from));
      for (std::size_t i = 0; i < _mix.size(); ++i) {
        _echoEffect(_echo[i]);
        _reverbEffect(_reverb[i]);
      }
    }
    _echoAtStart = _echoEffect;
    _reverbAtStart = _reverbEffect;
  }

  void MixNext() {
    if (_next == _length) {
      _next = 0;
      _echoEffect = _echoAtStart;
      _reverbEffect = _reverbAtStart;
    }
    MixPiece(_next, std::min(kPiece, _length - _next));
    _piece.resize(_mix.size());
    for (std::size_t i = 0; i < _mix.size(); ++i) {
      Vec2 sample = _mix[i];
      sample += _echoEffect(_echo[i]);
      sample += _reverbEffect(_reverb[i]);
      _piece[i] = engine::ToPcm({SoftClip(sample.x), SoftClip(sample.y)});
    }
    _next += _mix.size();
    _taken = 0;
  }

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

  /// Whether an event of `length` from `start` is heard in the `count` samples from `from`.
  bool Reaches(std::size_t start, std::size_t length, std::size_t from, std::size_t count) const {
    const std::size_t end = start + length;
    for (std::size_t lap = from; lap < end; lap += _length) {
      if (std::max(start, lap) < std::min(end, lap + count)) return true;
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
    Forget(from + count);
  }

  /// Lets go of the sounds that the pieces from `next` on do not hear soon: they are made again when wanted.
  void Forget(std::size_t next) {
    const std::size_t soon = kPiece + kHorizon;
    const auto wanted = [&](const auto& entry) {
      const std::size_t length = entry.second.size();
      return std::ranges::any_of(_beginnings.at(entry.first), [&](std::size_t start) {
        // Past the loop's end, the next lap's notes are wanted as well.
        return Reaches(start, length, next, soon) ||
               (next + soon > _length && Reaches(start, length, 0, next + soon - _length));
      });
    };
    std::erase_if(_sounds, [&](const auto& entry) { return !wanted(entry); });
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
                                             : Reaches(start, made->second.size(), _from, _mix.size());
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

  std::shared_ptr<const Score> _score;
  double _beatSeconds;
  std::size_t _length;
  /// Point into the score.
  std::vector<Note> _notes;
  /// Of each different note, in the loop.
  std::map<Key, std::vector<std::size_t>> _beginnings;
  std::map<Key, Samples> _sounds;
  Echo _echoEffect;
  Reverb _reverbEffect;
  /// As the run-up leaves them, for the beginning of every lap.
  Echo _echoAtStart;
  Reverb _reverbAtStart;
  /// Where the piece being mixed begins in the loop.
  std::size_t _from = 0;
  Samples _mix;
  std::vector<float> _echo;
  std::vector<float> _reverb;
  std::vector<float> _ducking;
  /// Where the next piece begins.
  std::size_t _next = 0;
  /// The piece being read, and how much of it has been.
  engine::Pcm _piece;
  std::size_t _taken = 0;
};

}  // namespace

std::shared_ptr<engine::AudioClip> LoopOf(std::string name, Score score) {
  const double seconds = score.seconds();
  // Shared with the streams, whose notes point into it and which may outlive the clip.
  auto shared = std::make_shared<const Score>(std::move(score));
  return std::make_shared<engine::AudioClip>(
      std::move(name), seconds,
      engine::AudioClip::Streaming([shared = std::move(shared)] { return std::make_unique<Desk>(shared); }));
}

}  // namespace content::synth
