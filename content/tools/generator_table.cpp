/*
 * Reads the level generator's decks, levels and endless steps from JSON into the choosers' own
 * types. Load first reads the race's pieces, since patterns in the file are only names that
 * ReadPattern looks up among them. Each reader lets through only the keys it knows, so a misspelt
 * one is refused.
 */
#include "content/tools/generator_table.h"

#include "content/course/course_tables.h"
#include "content/course/piece_template.h"
#include "game/race/course/pattern_behaviour.h"
#include "game/tools/level_generator/level_controllers.h"

namespace content {
namespace {

using engine::DataValue;
using LevelGenerator::Pattern;
using Pieces = std::vector<Piece>;

Pattern ReadPattern(const DataValue& name, const Pieces& pieces) {
  const auto piece = std::ranges::find(pieces, name.AsText(), &Piece::name);
  // Refuse has to throw here, because the lines below use the piece that was found.
  if (piece == pieces.end()) name.Refuse("names no piece");
  // The recipe is captured by value, since the list of pieces lives only as long as Load. It must
  // build first: the end point is read from the PatternBehaviour that the build puts on the root.
  return {piece->name, [recipe = PieceTemplate(*piece)](engine::SceneObject& root) {
            recipe.build(root);
            root.Add<game::CustomPatternDescriptor>().endPoint =
                root.Require<game::PatternBehaviour>()._endPoint;
          }};
}

// Order and repeats are kept, so a piece named twice gives two patterns. An empty list gives none.
std::vector<Pattern> ReadPatterns(const DataValue& names, const Pieces& pieces) {
  std::vector<Pattern> patterns;
  for (const DataValue& name : names.Items()) patterns.push_back(ReadPattern(name, pieces));
  return patterns;
}

LevelGenerator::ProceduralStageLevel ReadProceduralLevel(const DataValue& entry) {
  entry.AllowOnly({"description", "from", "to", "patterns"});
  LevelGenerator::ProceduralStageLevel level{entry["description"].AsText(), entry["from"].AsInt(),
                                             entry["to"].AsInt()};
  for (const DataValue& pattern : entry["patterns"].Items()) {
    pattern.AllowOnly({"deck", "index"});
    // Whether "index" is present matters, not just its value. {"deck": "easy"} gives ("easy",
    // true, 0), while adding "index": 0 gives ("easy", false, 0).
    level.Patterns.push_back(
        {pattern["deck"].AsText(), !pattern["index"].exists(), pattern["index"].AsInt(0)});
  }
  return level;
}

LevelGenerator::ProceduralInfiniteConfig ReadEndlessStep(const DataValue& entry) {
  entry.AllowOnly({"description", "untilScore", "weights"});
  LevelGenerator::ProceduralInfiniteConfig step{entry["description"].AsText(), entry["untilScore"].AsInt()};
  // Weights are passed on as written, keyed by deck name. They are not scaled to a sum, nor are
  // the names compared with the decks here.
  for (const auto& [deck, weight] : entry["weights"].Members())
    step.Probabilities.push_back({deck, weight.AsFloat()});
  return step;
}

}  // namespace

GeneratorTable GeneratorTable::Load() {
  const Pieces pieces = CourseTables::Load().pieces;
  const DataValue file = DataValue::Load("level_generator.json");
  file.AllowOnly({"decks", "scriptedLevels", "proceduralLevels", "endlessOpening", "endlessSteps",
                  "debugPattern", "debugLevel"});

  GeneratorTable table;
  for (const auto& [name, patterns] : file["decks"].Members())
    table.picker.Decks.push_back({name, ReadPatterns(patterns, pieces)});

  // Fixed here in code; the file has no key for it.
  table.stages.ResetCounterForProceduralLevels = true;
  for (const DataValue& level : file["scriptedLevels"].Items())
    table.stages.ScriptedLevels.push_back(
        {level["description"].AsText(), ReadPatterns(level["patterns"], pieces)});
  for (const DataValue& level : file["proceduralLevels"].Items())
    table.stages.ProceduralLevels.push_back(ReadProceduralLevel(level));

  table.endless.ScriptedPatterns = ReadPatterns(file["endlessOpening"], pieces);
  for (const DataValue& step : file["endlessSteps"].Items())
    table.endless.ProceduralConfigs.push_back(ReadEndlessStep(step));

  // Both debug entries are looked up like the rest, so an unknown piece in them makes the whole
  // load fail.
  table.debug.DebugPattern = ReadPattern(file["debugPattern"], pieces);
  table.debug.DebugLevel = ReadPatterns(file["debugLevel"], pieces);
  return table;
}

}  // namespace content
