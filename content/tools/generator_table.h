#pragma once

#include "game/tools/level_generator/debug_chooser.h"
#include "game/tools/level_generator/deck_picker.h"
#include "game/tools/level_generator/infinite_chooser.h"
#include "game/tools/level_generator/stage_chooser.h"

namespace content {

namespace LevelGenerator = Velkor::Services::GameTools::LevelGenerator;

/// The level generator's assets, from `assets/level_generator.json`. Their patterns are the race's pieces.
struct GeneratorTable {
  /// Throws `engine::DataError` for a bad table.
  static GeneratorTable Load();

  LevelGenerator::DeckPicker picker;
  LevelGenerator::StageChooser stages;
  LevelGenerator::InfiniteChooser endless;
  LevelGenerator::DebugChooser debug;
};

}  // namespace content
