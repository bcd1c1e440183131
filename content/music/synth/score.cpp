/*
 * Turns a written score into a flat list of timed notes. Notes takes the sections in order and
 * moves the start time on by each one's length, while AppendLine lays a line's bars over the
 * section's chords, one bar to a chord. Each bar is cut into steps and each step into pitches. The
 * notes point at the channels inside the score, so the score must stay alive and in place for as
 * long as they are used.
 */
#include "content/music/synth/score.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>

namespace content::synth {
namespace {

using Words = std::vector<std::string_view>;

constexpr int kOctave = 12;
constexpr int kBeatsInBar = 4;
/// The share of its last step for which a note is held, so that repeated notes are heard apart.
constexpr double kGate = 0.8;

/// Root, third and fifth, in semitones above C.
using Chord = std::array<int, 3>;

[[noreturn]] void Refuse(std::string_view word) {
  throw std::invalid_argument("The score cannot be read at \"" + std::string(word) + "\"");
}

// Empty pieces are dropped, so leading, trailing or doubled separators add no word. The words are
// views into `text`.
Words Split(std::string_view text, char separator) {
  Words words;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t to = std::min(text.find(separator, from), text.size());
    if (to > from) words.push_back(text.substr(from, to - from));
    from = to + 1;
  }
  return words;
}

Words Steps(std::string_view bar, Notation notation) {
  if (notation == Notation::Melody) return Split(bar, ' ');
  Words steps;
  // Taken by reference, because the view made below points at the character itself and would
  // dangle if it pointed at a copy.
  for (const char& step : bar) {
    if (step != ' ') steps.emplace_back(&step, 1);
  }
  return steps;
}

/// Takes a letter and its accidental off the front of `word`, and gives their semitones above C.
int TakeNoteName(std::string_view& word) {
  // The position in this string is the semitone, with blanks for the black keys: F is found at 5
  // and A at 9. The word must not be empty.
  const std::size_t natural = std::string_view("C D EF G A B").find(word.front());
  if (natural == std::string_view::npos) Refuse(word);
  word.remove_prefix(1);
  // A sharp gives 1 and a flat -1, so the absolute value is also the number of characters to drop.
  const int accidental = word.starts_with('#') - word.starts_with('b');
  word.remove_prefix(std::abs(accidental));
  return static_cast<int>(natural) + accidental;
}

Chord ReadChord(std::string_view word, int transpose) {
  const int root = TakeNoteName(word) + transpose;
  if (!word.empty() && word != "m" && word != "sus") Refuse(word);
  return {root, root + (word == "m" ? 3 : word == "sus" ? 5 : 4), root + 7};
}

int ReadPitch(std::string_view word) {
  const int name = TakeNoteName(word);
  if (word.size() != 1 || word[0] < '0' || word[0] > '8') Refuse(word);
  // `A4` gives 9 + 12 * 5 = 69, the A at 440 Hz.
  return name + kOctave * (word[0] - '0' + 1);
}

// Melody words and figure digits fall through to full force, as `X` does.
float Force(std::string_view step) { return step == "x" ? 0.7f : step == "o" ? 0.4f : 1; }

/// The first note of that name from `lowest` upward.
int Above(int lowest, int name) { return lowest + ((name - lowest) % kOctave + kOctave) % kOctave; }

std::vector<int> Pitches(std::string_view step, const Channel& channel, const Chord& chord, int transpose) {
  const int lowest = channel.lowest;
  switch (channel.notation) {
    case Notation::Drum:
      return {0};
    case Notation::Chords:
      // Kept within one octave, each chord lies close to the one before.
      return {Above(lowest, chord[0]), Above(lowest, chord[1]), Above(lowest, chord[2])};
    case Notation::Figure: {
      const std::size_t degree = std::string_view("1358").find(step);
      if (degree == std::string_view::npos) Refuse(step);
      // The degree is counted up from the placed root. With `lowest` 40 and the chord Am, the root
      // is 45, `3` gives 48 and `8` gives 57.
      return {Above(lowest, chord[0]) + (degree < chord.size() ? chord.at(degree) - chord[0] : kOctave)};
    }
    case Notation::Melody:
      return {ReadPitch(step) + transpose + kOctave * channel.octaves};
  }
  Refuse(step);
}

void AppendLine(const Score& score, const Line& line, const Words& chords, double begins,
                std::vector<Note>& notes) {
  const double barSeconds = kBeatsInBar * score.beatSeconds();
  const Words bars = Split(line.bars, '|');
  // A line must fit its section a whole number of times: two bars over eight chords play four
  // times, three are refused. The test for no bars comes first, as it guards the division.
  if (bars.empty() || chords.size() % bars.size() != 0) Refuse(line.bars);

  // Where the notes of the latest step begin. It outlives the bar, so a hold can cross a bar line,
  // and it starts at the end of the list, so a leading hold cannot stretch another line's notes.
  std::size_t firstHeld = notes.size();
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord chord = ReadChord(chords[bar], score.transpose);
    const Words steps = Steps(bars[bar % bars.size()], line.channel.notation);
    const double stepSeconds = barSeconds / static_cast<double>(steps.size());
    double now = begins + static_cast<double>(bar) * barSeconds;
    for (const std::string_view step : steps) {
      // A rest moves this too, which leaves a hold after it with nothing to lengthen.
      if (step != "-") firstHeld = notes.size();
      if (step != "-" && step != ".") {
        for (const int pitch : Pitches(step, line.channel, chord, score.transpose)) {
          notes.push_back({.channel = &line.channel, .begins = now, .pitch = pitch, .force = Force(step)});
        }
      }
      for (Note& held : std::span(notes).subspan(firstHeld)) {
        // Worked out afresh from the note's start. With steps of 0.25 s, a note lasts 0.2 s, and
        // 0.45 s after one hold.
        held.seconds = static_cast<float>(now + kGate * stepSeconds - held.begins);
      }
      now += stepSeconds;
    }
  }
}

double Seconds(const Score& score, const Section& section) {
  return static_cast<double>(Split(section.chords, ' ').size()) * kBeatsInBar * score.beatSeconds();
}

}  // namespace

double Score::seconds() const {
  double total = 0;
  for (const Section& section : sections) total += Seconds(*this, section);
  return total;
}

std::vector<Note> Notes(const Score& score) {
  std::vector<Note> notes;
  double begins = 0;
  for (const Section& section : score.sections) {
    for (const Line& line : section.lines) AppendLine(score, line, Split(section.chords, ' '), begins, notes);
    // Moved on only after all the lines, since they sound together. The list is therefore ordered
    // by section and line, not by time.
    begins += Seconds(score, section);
  }
  return notes;
}

}  // namespace content::synth
