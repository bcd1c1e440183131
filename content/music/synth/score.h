#pragma once

#include <string_view>
#include <vector>

#include "content/music/synth/instruments.h"

namespace content::synth {

/// What the steps of a line mean. Everywhere, `-` holds the step before and `.` is a rest.
enum class Notation {
  Drum,    ///< a character a step: `X` hard, `x` medium, `o` soft
  Chords,  ///< the same, and each stroke sounds the bar's chord
  Figure,  ///< a character a step: `1`, `3`, `5` and `8` are those degrees of the bar's chord
  Melody,  ///< a word a step: `A4`, `C#5`, `Bb5`
};

/// A player, and its strip on the mixing desk.
struct Channel {
  Instrument instrument = nullptr;
  Notation notation = Notation::Drum;
  float level = 1;
  /// From -1 on the left to 1 on the right.
  float pan = 0;
  float echo = 0;
  float reverb = 0;
  /// For chords and figures: the MIDI note from which their notes, or their root, are taken upward.
  int lowest = 0;
  /// For melodies: how far from the written octave they sound.
  int octaves = 0;
  /// Whether it gives way to the kick, which makes a mix pump.
  bool ducks = false;
};

/// Bars are separated by `|`, and a bar's steps share it equally. A line that is shorter than its section
/// repeats.
struct Line {
  Channel channel;
  std::string_view bars;
};

struct Section {
  /// One a bar: `C`, `F#m`, `Bb`, `Asus`.
  std::string_view chords;
  std::vector<Line> lines;
};

/// A piece in four-four time whose end leads back into its beginning.
struct Score {
  float beatsPerMinute = 120;
  /// Semitones from the written key.
  int transpose = 0;
  std::vector<Section> sections;

  double beatSeconds() const { return 60.0 / beatsPerMinute; }
  double seconds() const;
};

struct Note {
  /// Points into the score.
  const Channel* channel = nullptr;
  double begins = 0;
  float seconds = 0;
  int pitch = 0;
  float force = 1;
};

/// Throws when something in the score cannot be read.
std::vector<Note> Notes(const Score& score);

}  // namespace content::synth
