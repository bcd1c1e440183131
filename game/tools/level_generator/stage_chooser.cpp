/*
 * Answers from the scripted levels first, and for later levels from a procedural description whose
 * picks go through the picker. Each pick is written to the data cache under its level and index,
 * and a later request replays it before the description is consulted. `Init` must run first, since
 * it loads those picks and sets the generator.
 */
#include "game/tools/level_generator/stage_chooser.h"

#include "foundation/cache/data_cache.h"
#include "game/tools/level_generator/clamped.h"
#include "game/tools/level_generator/level_generator_behaviour.h"

namespace Velkor::Services::GameTools::LevelGenerator {

void StageChooser::Init(LevelGeneratorBehaviour& instance) {
  PatternChooser::Init(instance);
  const JSONObject saved = DataCache::GetJSONObject(CACHE_KEY);
  savedPattern = saved ? saved : JSONObject();
}

int StageChooser::GetLevelLength(int level) const {
  // Without procedural levels, a level beyond the scripted ones has the length of the last
  // scripted one.
  return static_cast<int>(IsScripted(level) ? Clamped(ScriptedLevels, level).Patterns.size()
                                            : ProceduralLevel(level).Patterns.size());
}

Pattern StageChooser::GetPattern(const Data& data) {
  const int level = std::get<int>(data.at("level"));
  const int index = std::get<int>(data.at("index"));
  if (IsScripted(level)) return Clamped(Clamped(ScriptedLevels, level).Patterns, index);

  PatternPicker& picker = levelGeneratorInstance->RequirePicker();
  // The saved index is never negative, so the picker repeats the choice instead of drawing. What
  // is saved is a deck name and a position, so reordering a deck changes levels already visited.
  if (const JSONNode saved = savedPattern[std::to_string(level)][std::to_string(index)])
    return picker.GetPattern({{"name", saved["name"].ToText()}, {"index", saved["index"].ToInt()}});

  const ProceduralStagePattern& wanted = Clamped(ProceduralLevel(level).Patterns, index);
  Data request{{"name", wanted.DeckName}}, choice;
  // Leaving the index out is what makes the picker draw one.
  if (!wanted.isRandom) request["index"] = wanted.index;
  Pattern pattern = picker.GetPattern(request, choice);
  Save(level, index, choice);
  return pattern;
}

const ProceduralStageLevel& StageChooser::ProceduralLevel(int level) const {
  // With 5 scripted levels, level 7 is looked up as 2, so a range starting at 0 begins at level 5.
  if (ResetCounterForProceduralLevels) level -= static_cast<int>(ScriptedLevels.size());
  const auto found =
      std::ranges::find_if(ProceduralLevels, [&](const auto& entry) { return entry.isInThisRange(level); });
  // `back` needs a non-empty list, which holds because callers come here only when `IsScripted` is
  // false.
  return found != ProceduralLevels.end() ? *found : ProceduralLevels.back();
}

void StageChooser::Save(int level, int index, const Data& choice) {
  const std::string key = std::to_string(level);
  // The first pick of a level creates its object. The tree reads as level, then index, then name
  // and index, as in {"12": {"0": {"name": "Easy", "index": 3}}}.
  if (!savedPattern[key].IsObject()) savedPattern.Set(key, JSONObject());
  savedPattern[key].Set(std::to_string(index), JSONObject{{"name", std::get<std::string>(choice.at("name"))},
                                                          {"index", std::get<int>(choice.at("index"))}});
  DataCache::CacheJSONObject(CACHE_KEY, savedPattern);
}

}  // namespace Velkor::Services::GameTools::LevelGenerator
