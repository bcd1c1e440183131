#include "content/music/synth/mixdown.h"

#include <algorithm>
#include <span>
#include <vector>

#include "content/music/synth/effects.h"
#include "content/music/synth/signal.h"

namespace content::synth {
namespace {

using engine::Samples;
using engine::Vec2;

std::size_t SampleAt(double seconds) { return std::lround(seconds * engine::kSampleRate); }

/// A tenth of a second or so: all that is held as floats at once, beside the state of the notes that ring.
constexpr std::size_t kPiece = 4096;
/// Longer than any note rings.
constexpr std::size_t kLongestRing = 8 * std::size_t{engine::kSampleRate};

/// The buses of one loop, mixed a piece at a time as it is read, so that neither the loop nor a note is ever
/// held whole. Whatever sounds past the end wraps round to the beginning, and every lap is the same to the
/// bit.
class Desk final : public engine::AudioStream {
 public:
  explicit Desk(std::shared_ptr<const Score> score)
      : _score(std::move(score)),
        _beatSeconds(_score->beatSeconds()),
        _length(SampleAt(_score->seconds())),
        _notes(Notes(*_score)),
        _echoEffect(kDottedQuaver * _beatSeconds),
        _echoAtStart(_echoEffect) {
    _starts.reserve(_notes.size());
    for (const Note& note : _notes) _starts.push_back(SampleAt(note.begins));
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
  static constexpr double kDottedQuaver = 0.75;

  /// A note being played, from the lap in which it began.
  struct Ringing {
    std::size_t note = 0;
    /// Counted in samples from the run-up's lap.
    std::size_t start = 0;
    std::unique_ptr<NoteSound> sound;
  };

  /// Plays the loop's end into the effects, so that its beginning hears them as on a repeat. The notes that
  /// ring into that end, or round into the beginning, begin on the way there.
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
    _next = _length;
  }

  void MixNext() {
    if (_next == _length) {
      _next = 0;
      ++_lap;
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

  /// Calls `touch(local, k)` for each sample `k` of an event of `length` from `start` that falls in the
  /// piece, at its place `local` in the piece, in the order of `k`.
  void ForEachInPiece(std::size_t start, std::size_t length, const auto& touch) const {
    const std::size_t end = start + length;
    for (std::size_t lap = _from; lap < end; lap += _length) {
      const std::size_t low = std::max(start, lap), high = std::min(end, lap + _mix.size());
      for (std::size_t at = low; at < high; ++at) touch(at - lap, at - start);
    }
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
    for (std::size_t note = 0; note < _notes.size(); ++note) {
      if (_starts[note] >= from && _starts[note] < from + count) Begin(note);
    }
    const std::size_t at = _lap * _length + from;
    for (Ringing& ringing : _ringing) Play(ringing, at);
    std::erase_if(_ringing, [&](const Ringing& ringing) {
      return ringing.start + ringing.sound->length() <= at + count;
    });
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

  void Begin(std::size_t note) {
    const Note& played = _notes[note];
    Ringing ringing{
        .note = note,
        .start = _lap * _length + _starts[note],
        .sound = played.channel->instrument(Frequency(static_cast<float>(played.pitch)), played.seconds)};
    // The buses add the notes up in the score's order, and a note's latest playing before its earlier ones,
    // which is what makes every lap the same.
    const auto place = std::ranges::upper_bound(_ringing, ringing, [](const Ringing& a, const Ringing& b) {
      return a.note != b.note ? a.note < b.note : a.start > b.start;
    });
    _ringing.insert(place, std::move(ringing));
  }

  void Play(Ringing& ringing, std::size_t at) {
    const std::size_t begin = std::max(ringing.start, at);
    const std::size_t end = std::min(ringing.start + ringing.sound->length(), at + _mix.size());
    if (begin >= end) return;
    const auto sound = std::span(_sound).first(end - begin);
    ringing.sound->Render(sound);
    const Note& note = _notes[ringing.note];
    const Channel& channel = *note.channel;
    const Vec2 sides = glm::min(Vec2(1 - channel.pan, 1 + channel.pan), Vec2(1));
    for (std::size_t k = 0; k < sound.size(); ++k) {
      const std::size_t local = begin - at + k;
      const Vec2 sample = sound[k] * (channel.level * note.force * (channel.ducks ? _ducking[local] : 1));
      const float middle = (sample.x + sample.y) / 2;
      _mix[local] += sample * sides;
      _echo[local] += middle * channel.echo;
      _reverb[local] += middle * channel.reverb;
    }
  }

  std::shared_ptr<const Score> _score;
  double _beatSeconds;
  std::size_t _length;
  /// Point into the score.
  std::vector<Note> _notes;
  /// Where each note begins in the loop.
  std::vector<std::size_t> _starts;
  /// In the order in which the buses add them up.
  std::vector<Ringing> _ringing;
  Echo _echoEffect;
  Reverb _reverbEffect;
  /// As the run-up leaves them, for the beginning of every lap.
  Echo _echoAtStart;
  Reverb _reverbAtStart;
  /// The run-up's is 0.
  std::size_t _lap = 0;
  /// Where the piece being mixed begins in the loop.
  std::size_t _from = 0;
  Samples _mix;
  std::vector<float> _echo;
  std::vector<float> _reverb;
  std::vector<float> _ducking;
  /// One note's share of a piece.
  Samples _sound = Samples(kPiece);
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
