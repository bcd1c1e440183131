/*
 * Composes a second, slower looping tune in the same way as the classic one: channels and patterns
 * feed three sections, `WholeScore` joins them, and `DailyTune` turns the score into a streaming
 * clip. Many names repeat those of the classic tune with other values, and the unnamed namespace
 * keeps the two sets apart.
 */
#include "content/music/synth/mixdown.h"
#include "content/music/tunes.h"
#include "engine/core/resources.h"

namespace content {
namespace {

using namespace synth;
using enum Notation;

constexpr Channel kKick{Kick, Drum, 0.37f};
constexpr Channel kSnare{.instrument = Snare, .level = 0.26f, .reverb = 0.55f};
constexpr Channel kClap{.instrument = Clap, .level = 0.2f, .pan = -0.2f, .reverb = 0.6f};
constexpr Channel kHat{.instrument = ClosedHat, .level = 0.23f, .pan = -0.35f};
constexpr Channel kOpenHat{.instrument = OpenHat, .level = 0.15f, .pan = 0.3f, .reverb = 0.2f};
constexpr Channel kCrash{.instrument = Crash, .level = 0.12f, .reverb = 0.6f};
constexpr Channel kRiser{.instrument = Riser, .level = 0.06f, .reverb = 0.5f};
constexpr Channel kBass{.instrument = Bass, .notation = Figure, .level = 0.16f, .lowest = 31, .ducks = true};
constexpr Channel kPad{
    .instrument = Pad, .notation = Chords, .level = 0.075f, .reverb = 0.45f, .lowest = 55, .ducks = true};
constexpr Channel kArpeggio{
    .instrument = Pluck, .notation = Figure, .level = 0.07f, .pan = 0.45f, .echo = 0.6f, .lowest = 57};
constexpr Channel kBell{
    .instrument = Bell, .notation = Melody, .level = 0.19f, .echo = 0.35f, .reverb = 0.35f};
// Doubles the chorus lead. It has no octave shift where `kLead` has -1, so the two play the same
// written notes an octave apart.
constexpr Channel kHighBell{
    .instrument = Bell, .notation = Melody, .level = 0.11f, .pan = 0.2f, .echo = 0.4f};
constexpr Channel kLead{
    .instrument = Lead, .notation = Melody, .level = 0.14f, .echo = 0.25f, .reverb = 0.35f, .octaves = -1};

// Two bars that differ by one extra soft kick on step 12 of the second. Ducking ignores a note's
// force, so that soft kick dips the bass and pad as deeply as a loud one.
constexpr std::string_view kBrokenBeat = "X... ..x. X... .... | X... ..x. X..x ....";
constexpr std::string_view kRolling = "1111 1181 1111 1858";
constexpr std::string_view kStarlight = "8.51 .53. 8.51 .535";
constexpr std::string_view kWholeBar = "X--- ----";

Section Dusk() {
  return {"Dm Dm Bb C",
          {{kKick, "X.X."},
           {kHat, "o.x. o.x. o.x. o.xo"},
           {kSnare, ".|.|.x.x|.... x... ..ox .xXX"},
           {kCrash, "X|.|.|."},
           {kBass, kRolling},
           {kPad, kWholeBar},
           {kArpeggio, kStarlight}}};
}

// The riser starts in bar seven and is held through bar eight. It is the one drum whose sound
// depends on its note's length, so its dashes set how long the sweep into `Chorus` takes.
Section Verse() {
  return {"Dm Bb F C Dm Bb Gm A",
          {{kKick, kBrokenBeat},
           {kSnare, ".X.X|.X.X|.X.X|.... X... .... X..o|.X.X|.X.X|.X.X|.... X... x.xx X.Xx"},
           {kHat, "xoXo xoXo xoXo xoXo"},
           {kRiser, ".|.|.|.|.|.|X|- - - - - - - -"},
           {kBass, kRolling},
           {kPad, kWholeBar},
           {kBell,
            "A4 - D5 E5 F5 - E5 D5 | - - F5 - D5 - . . | A4 - C5 F5 A5 - G5 F5 | - - G5 - E5 - . . |"
            "A4 - D5 E5 F5 - E5 D5 | - - F5 - Bb5 - A5 - | G5 - - F5 - - D5 - | E5 - - - C#5 - . ."}}};
}

// The hook's D6 over Asus is the suspended fourth, and it resolves to C#6, the third of the
// closing A chord. That chord leads back to the Dm with which `Dusk` opens when the tune repeats,
// so changing either end affects the join.
Section Chorus() {
  constexpr std::string_view kHook =
      "F5 - - F5 - G5 A5 - | G5 - - E5 - - C5 - | E5 - - E5 - F5 G5 - | F5 - E5 D5 - - . . |"
      "D5 - - D5 - F5 Bb5 - | A5 - - F5 - - D6 - | D6 - - A5 - - E5 - | C#6 - - - - - . .";
  return {"Bb C Am Dm Gm Bb Asus A",
          {{kKick, "XXXX"},
           {kSnare, ".X.X"},
           {kClap, ".X.X"},
           {kHat, "xo.o xo.o xo.o xo.o"},
           {kOpenHat, ".X.X.X.X"},
           {kCrash, "X|.|.|."},
           {kBass, "1181 1181 1181 1858"},
           {kPad, kWholeBar},
           {kArpeggio, kStarlight},
           {kLead, kHook},
           {kHighBell, kHook}}};
}

Score WholeScore() { return {.beatsPerMinute = 110, .sections = {Dusk(), Verse(), Chorus()}}; }

}  // namespace

// The cache key has to be this tune's own, distinct from the classic one's.
std::shared_ptr<engine::AudioClip> DailyTune() {
  return engine::Resources::Cached("Music/Daily", [] { return LoopOf("Daily", WholeScore()); });
}

}  // namespace content
