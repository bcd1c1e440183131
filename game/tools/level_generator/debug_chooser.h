#pragma once

#include "game/tools/level_generator/pattern_assets.h"

namespace Velkor::Services::GameTools::LevelGenerator {

/// One pattern over and over, or a list of them in a loop.
class DebugChooser final : public PatternChooser {
 public:
  enum class DEBUG_MODE { PATTERN, LEVEL };

  DEBUG_MODE DebugMode = DEBUG_MODE::PATTERN;
  Pattern DebugPattern;
  std::vector<Pattern> DebugLevel;

  void Init(LevelGeneratorBehaviour& instance) override {
    PatternChooser::Init(instance);
    nbSpawned = 0;
  }

  /// An empty level gives no pattern.
  Pattern GetPattern(const Data& /*data*/) override {
    if (DebugMode == DEBUG_MODE::PATTERN) return DebugPattern;
    return DebugLevel.empty() ? Pattern() : DebugLevel[nbSpawned++ % DebugLevel.size()];
  }

 private:
  std::size_t nbSpawned = 0;
};

}  // namespace Velkor::Services::GameTools::LevelGenerator
