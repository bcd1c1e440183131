/*
 * Each asset remembers the generator that initialised it last, which is its way to the other
 * assets and the scene, so an `Init` override must call its base.
 */
#include "game/tools/level_generator/pattern_assets.h"

#include "game/tools/level_generator/level_generator_behaviour.h"

namespace Velkor::Services::GameTools::LevelGenerator {

void PatternChooser::Init(LevelGeneratorBehaviour& instance) { levelGeneratorInstance = instance; }
void PatternPicker::Init(LevelGeneratorBehaviour& instance) { levelGeneratorInstance = instance; }
void PatternSpawner::Init(LevelGeneratorBehaviour& instance) { levelGeneratorInstance = instance; }

}  // namespace Velkor::Services::GameTools::LevelGenerator
