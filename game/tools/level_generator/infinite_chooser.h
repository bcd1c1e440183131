#pragma once

#include "game/tools/level_generator/pattern_assets.h"

namespace Velkor::Services::GameTools::LevelGenerator {

struct ProceduralInfiniteWeight {
  std::string DeckName;
  float Weight = 0;
};

struct ProceduralInfiniteConfig {
  std::string Description;
  int UntilScore = 0;
  std::vector<ProceduralInfiniteWeight> Probabilities;
};

/// An endless level: the scripted patterns, then decks drawn by weights that depend on the "score".
class InfiniteChooser final : public PatternChooser {
 public:
  std::vector<Pattern> ScriptedPatterns;
  /// By rising score. The last one serves every score beyond it.
  std::vector<ProceduralInfiniteConfig> ProceduralConfigs;

  void Init(LevelGeneratorBehaviour& instance) override;
  Pattern GetPattern(const Data& data) override;

 private:
  int nbSpawned = 0;
};

}  // namespace Velkor::Services::GameTools::LevelGenerator
