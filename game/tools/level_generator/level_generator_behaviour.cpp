/*
 * Hands itself to the assets on waking, then serves each spawn by asking the chooser for a pattern
 * and giving that to the spawner. The picker is optional here, as only choosers that draw from
 * decks ask for it.
 */
#include "game/tools/level_generator/level_generator_behaviour.h"

namespace Velkor::Services::GameTools::LevelGenerator {

void LevelGeneratorBehaviour::Init() {
  if (PatternPicker) PatternPicker->Init(*this);
  if (PatternSpawner) PatternSpawner->Init(*this);
  if (PatternChooser) PatternChooser->Init(*this);
}

PatternDescriptor* LevelGeneratorBehaviour::Spawn(const Data& data) {
  if (!PatternChooser || !PatternSpawner)
    throw std::logic_error("The level generator lacks a chooser or a spawner");
  const Pattern pattern = PatternChooser->GetPattern(data);
  // An empty pattern never reaches the spawner.
  return pattern ? &PatternSpawner->SpawnPattern(pattern) : nullptr;
}

LevelGenerator::PatternPicker& LevelGeneratorBehaviour::RequirePicker() const {
  if (!PatternPicker) throw std::logic_error("The level generator lacks a picker");
  return *PatternPicker;
}

}  // namespace Velkor::Services::GameTools::LevelGenerator
