#pragma once

#include "foundation/json/json.h"
#include "game/tools/level_generator/pattern_assets.h"

namespace Velkor::Services::GameTools::LevelGenerator {

struct ScriptedStageLevel {
  std::string LevelDescription;
  std::vector<Pattern> Patterns;
};

struct ProceduralStagePattern {
  std::string DeckName;
  bool isRandom = false;
  int index = 0;
};

struct ProceduralStageLevel {
  bool isInThisRange(int level) const { return FromLevel <= level && level <= ToLevel; }

  std::string LevelDescription;
  int FromLevel = 0;
  int ToLevel = 0;
  std::vector<ProceduralStagePattern> Patterns;
};

/// Numbered levels: the scripted ones, then procedural ones. It is asked for a "level" and an "index" within
/// it. What it draws is saved, so that a level is the same on every visit.
class StageChooser final : public PatternChooser {
 public:
  static constexpr const char* CACHE_KEY = "LEVEL_GENERATOR_STAGE_SAVED";

  /// Whether the procedural ranges count from the first level that is not scripted.
  bool ResetCounterForProceduralLevels = false;
  std::vector<ScriptedStageLevel> ScriptedLevels;
  /// The last one serves every level that is in no range.
  std::vector<ProceduralStageLevel> ProceduralLevels;

  void Init(LevelGeneratorBehaviour& instance) override;
  Pattern GetPattern(const Data& data) override;
  int GetLevelLength(int level) const;

 private:
  bool IsScripted(int level) const { return level < std::ssize(ScriptedLevels) || ProceduralLevels.empty(); }
  const ProceduralStageLevel& ProceduralLevel(int level) const;
  void Save(int level, int index, const Data& choice);

  JSONObject savedPattern;
};

}  // namespace Velkor::Services::GameTools::LevelGenerator
