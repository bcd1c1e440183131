#pragma once

#include "game/tools/level_generator/pattern_assets.h"

namespace Velkor::Services::GameTools::LevelGenerator {

struct DeckDescritption {
  std::string Name;
  std::vector<Pattern> Patterns;
};

/// Picks from named decks. The "name" is a deck's in any letter case, several joined by commas alone, of
/// which one is drawn, or "RANDOM" for any deck. Without an "index", or with a negative one, the pattern is
/// drawn too.
class DeckPicker final : public PatternPicker {
 public:
  static constexpr std::string_view kAnyDeck = "RANDOM";

  std::vector<DeckDescritption> Decks;

  /// Throws when no deck has the name.
  Pattern GetPattern(const Data& data, Data& output) override;
  Pattern GetPattern(const Data& data) override;

 private:
  const DeckDescritption& ChooseDeck(const std::string& names, Data& output) const;
};

}  // namespace Velkor::Services::GameTools::LevelGenerator
