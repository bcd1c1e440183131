/*
 * Turns a request for a deck name and an optional index into one pattern. The deck is settled
 * first, then the index within it, and both are written to `output`, so that passing `output` back
 * as a request repeats the choice as long as the decks stay the same.
 */
#include "game/tools/level_generator/deck_picker.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/tools/level_generator/clamped.h"

namespace Velkor::Services::GameTools::LevelGenerator {
namespace {

int RandomIndex(const auto& items) { return engine::Random::Range(0, static_cast<int>(items.size())); }

std::vector<std::string> SplitAtCommas(const std::string& text) {
  // Starting with one empty part means the result is never empty. Spaces are kept: "A, B" gives
  // "A" and " B", and the latter does not match a deck named "B".
  std::vector<std::string> parts(1);
  for (const char letter : text) {
    if (letter == ',') {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  return parts;
}

}  // namespace

Pattern DeckPicker::GetPattern(const Data& data, Data& output) {
  // Both values are copied out before the clear, so `output` may be the same map as `data`.
  const auto name = std::get<std::string>(data.at("name"));
  const int wanted = data.contains("index") ? std::get<int>(data.at("index")) : -1;
  output.clear();

  const DeckDescritption& deck = ChooseDeck(name, output);
  // The clamped index is the one reported: asking for 9 in a deck of 4 gives and records 3.
  const int index = ClampedIndex(deck.Patterns, wanted < 0 ? RandomIndex(deck.Patterns) : wanted);
  output = {{"name", deck.Name}, {"index", index}};
  return deck.Patterns[index];
}

Pattern DeckPicker::GetPattern(const Data& data) {
  Data output;
  return GetPattern(data, output);
}

const DeckDescritption& DeckPicker::ChooseDeck(const std::string& names, Data& output) const {
  if (names == kAnyDeck) return Clamped(Decks, RandomIndex(Decks));

  const std::vector<std::string> parts = SplitAtCommas(names);
  const std::string& name = parts[RandomIndex(parts)];
  output["name"] = name;
  for (const DeckDescritption& deck : Decks) {
    if (engine::ToLower(deck.Name) == engine::ToLower(name)) return deck;
  }
  throw std::invalid_argument("Name doesn't exists");
}

}  // namespace Velkor::Services::GameTools::LevelGenerator
