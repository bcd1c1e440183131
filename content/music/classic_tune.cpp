/*
 * Composes one looping tune as data: channels say how each instrument sits in the mix, short
 * strings say when it plays, and each section sets those patterns against a row of chords.
 * `WholeScore` gathers the five sections with their tempo, and `ClassicTune` gives them to
 * `LoopOf`, which wraps them in a streaming clip. The mixing itself is done later, as that clip is
 * read.
 */
#include "content/music/synth/mixdown.h"
#include "content/music/tunes.h"
#include "engine/core/resources.h"

namespace content {
namespace {

using namespace synth;
using enum Notation;

constexpr Channel kKick{Kick, Drum, 0.35f};
constexpr Channel kClap{.instrument = Clap, .level = 0.3f, .reverb = 0.25f};
constexpr Channel kSnare{.instrument = Snare, .level = 0.2f, .reverb = 0.2f};
// Panning only turns one side down: 0.35 leaves the right at 1 and the left at 0.65, while the
// open hat's -0.25 leaves the left at 1 and the right at 0.75.
constexpr Channel kHat{.instrument = ClosedHat, .level = 0.25f, .pan = 0.35f};
constexpr Channel kOpenHat{.instrument = OpenHat, .level = 0.17f, .pan = -0.25f};
constexpr Channel kCrash{.instrument = Crash, .level = 0.15f, .reverb = 0.4f};
constexpr Channel kRiser{.instrument = Riser, .level = 0.08f, .reverb = 0.3f};
// A channel that ducks dips by up to 65% after each note of the `Kick` instrument and recovers
// within 0.6 of a beat, so changing a section's kick pattern also changes how its bass and pad
// swell.
constexpr Channel kBass{.instrument = Bass, .notation = Figure, .level = 0.17f, .lowest = 33, .ducks = true};
constexpr Channel kPad{
    .instrument = Pad, .notation = Chords, .level = 0.075f, .reverb = 0.3f, .lowest = 54, .ducks = true};
constexpr Channel kStab{
    .instrument = Stab, .notation = Chords, .level = 0.115f, .reverb = 0.25f, .lowest = 57};
constexpr Channel kArpeggio{
    .instrument = Pluck, .notation = Figure, .level = 0.055f, .pan = 0.4f, .echo = 0.5f, .lowest = 61};
constexpr Channel kLead{
    .instrument = Lead, .notation = Melody, .level = 0.15f, .echo = 0.28f, .reverb = 0.2f};
constexpr Channel kLowLead{
    .instrument = Lead, .notation = Melody, .level = 0.07f, .pan = -0.3f, .octaves = -1};
constexpr Channel kBell{
    .instrument = Bell, .notation = Melody, .level = 0.17f, .echo = 0.35f, .reverb = 0.35f};

constexpr std::string_view kFourOnTheFloor = "X... X... X... X...";
constexpr std::string_view kBackbeat = ".... X... .... X...";
constexpr std::string_view kOffbeat = "..X. ..X. ..X. ..X.";
constexpr std::string_view kShuffle = "xo.o xo.o xo.o xo.x";
constexpr std::string_view kBounce = "..1- ..1- ..1- .18.";
constexpr std::string_view kSkip = "X-.X -.X- ..X- .x..";
// Figures hold numbers instead of pitches, which lets one string serve both Groove's four chords
// and Chorus's eight.
constexpr std::string_view kSparkle = "1585 3585 1585 3853";
constexpr std::string_view kWholeBar = "X--- ----";

Section Groove() {
  return {"C G Am F",
          {{kKick, kFourOnTheFloor},
           {kClap, kBackbeat},
           {kHat, kOffbeat},
           {kCrash, "X|.|.|."},
           {kSnare, ".|.|.|.... .... ...o .xxX"},
           {kBass, kBounce},
           {kStab, kSkip},
           {kArpeggio, kSparkle}}};
}

// Eight chords, so the lead is written out as eight bars. Its first string literal must end in a
// bar line, because the compiler joins the two literals with nothing between them.
Section Verse() {
  return {"C G Am F C G F G",
          {{kKick, kFourOnTheFloor},
           {kClap, kBackbeat},
           {kHat, "o.Xo o.Xo o.Xo o.Xx"},
           {kSnare, ".|.|.|.|.|.|.|.... .... x.ox .xXX"},
           {kBass, kBounce},
           {kStab, "..x- ..x- ..x- ..x-"},
           {kPad, "x--- ----"},
           {kLead,
            "E5 - . E5 . D5 C5 D5 | - - G4 . B4 . D5 . | E5 - . E5 . D5 C5 A5 | - - - . G5 F5 E5 D5 |"
            "E5 - . E5 . D5 C5 D5 | - - G4 . B4 . D5 . | C5 - A4 C5 - F5 - E5 | D5 - - - . . . ."}}};
}

Section Breather() {
  return {"Am Em F C",
          {{kKick, "X... .... ..X. ...."},
           {kClap, ".... .... X... ...."},
           {kHat, "o.x. o.x. o.x. o.x."},
           {kCrash, "x|.|.|."},
           {kBass, "1--- --1- ---- 8-1-"},
           {kPad, kWholeBar},
           {kBell, "A4 - - C5 - - E5 - | G5 - - E5 - - B4 - | A4 - - C5 - - F5 - | E5 - - - - - . ."}}};
}

// The last bar thins out: the kick stops halfway and the snare after three quarters, leaving the
// lead's G5 A5 B5 to run up to the C6 that opens `Chorus`. Bars of one pattern may differ in step
// count, as the snare's go from four to sixteen.
Section Climb() {
  return {"Dm Em F G",
          {{kKick, "XXXX|XXXX|XXXX|XX.."},
           {kSnare, ".x.x | .x.x | o.o. o.o. x.x. x.x. | xoxo xxxx XXXX ...."},
           {kHat, kOffbeat},
           {kRiser, ".|.|X|- - - - - - - -"},
           {kBass, "11111111|11111111|11111111|111111.."},
           {kPad, kWholeBar},
           {kArpeggio, "1358 1358 1358 1358"},
           {kLead, "D5 - - F5 - - A5 - | E5 - - G5 - - B5 - | A5 - A5 - A5 - G5 A5 | B5 - - - . G5 A5 B5"}}};
}

Section Chorus() {
  // Views a string literal, which outlives this function, so the section can carry it away. Both
  // leads play it, so an edit changes both.
  constexpr std::string_view kHook =
      "C6 - - A5 - - G5 A5 | B5 - - G5 - - D5 - | G5 - G5 A5 - B5 - G5 | E5 - - - . G5 A5 B5 |"
      "C6 - - A5 - - G5 A5 | B5 - - G5 - - D6 - | E6 - D6 C6 - G5 - A5 | C6 - - - - - . .";
  return {"F G Em Am F G C C",
          {{kKick, kFourOnTheFloor},
           {kClap, kBackbeat},
           {kSnare, ".x.x|.x.x|.x.x|.x.x|.x.x|.x.x|.x.x|.... x... x.ox .xX."},
           {kHat, kShuffle},
           {kOpenHat, kOffbeat},
           {kCrash, "X|.|.|."},
           {kBass, "1-8- 1-8- 1-8- 1-88"},
           {kPad, kWholeBar},
           {kStab, kSkip},
           {kArpeggio, kSparkle},
           {kLead, kHook},
           {kLowLead, kHook}}};
}

Score WholeScore() {
  return {
      .beatsPerMinute = 138, .transpose = -3, .sections = {Groove(), Verse(), Breather(), Climb(), Chorus()}};
}

}  // namespace

std::shared_ptr<engine::AudioClip> ClassicTune() {
  return engine::Resources::Cached("Music/Classic", [] { return LoopOf("Classic", WholeScore()); });
}

}  // namespace content
