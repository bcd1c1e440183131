/*
 * Serves the scripted patterns in order, then for each request finds the band that fits the score,
 * draws a deck name by weight and lets the generator's picker choose within that deck. The picker
 * is needed only once the scripted part is over.
 */
#include "game/tools/level_generator/infinite_chooser.h"

#include "engine/core/random.h"
#include "game/tools/level_generator/clamped.h"
#include "game/tools/level_generator/level_generator_behaviour.h"

namespace Velkor::Services::GameTools::LevelGenerator {
namespace {

const std::string& DrawDeck(const std::vector<ProceduralInfiniteWeight>& weights) {
  float total = 0;
  for (const auto& entry : weights) total += entry.Weight;
  // With weights 1 and 3 the total is 4; a draw of 2.5 passes the first sum, 1, and stops at the
  // second, 4.
  const float drawn = engine::Random::Range(0.f, total);

  float sum = 0;
  for (const auto& entry : weights) {
    sum += entry.Weight;
    if (sum >= drawn) return entry.DeckName;
  }
  // Reached if no sum attains the draw. With no weights at all, `at` throws.
  return weights.at(weights.size() - 1).DeckName;
}

}  // namespace

void InfiniteChooser::Init(LevelGeneratorBehaviour& instance) {
  PatternChooser::Init(instance);
  nbSpawned = 0;
}

Pattern InfiniteChooser::GetPattern(const Data& data) {
  // Without procedural bands the count runs past the end and the clamp repeats the last scripted
  // pattern.
  if (nbSpawned < std::ssize(ScriptedPatterns) || ProceduralConfigs.empty())
    return Clamped(ScriptedPatterns, nbSpawned++);

  const int score = std::get<int>(data.at("score"));
  // `UntilScore` is inclusive: with bands until 10 and 20, a score of 10 takes the first and 11
  // the second.
  const auto found =
      std::ranges::find_if(ProceduralConfigs, [&](const auto& entry) { return entry.UntilScore >= score; });
  const ProceduralInfiniteConfig& config =
      found != ProceduralConfigs.end() ? *found : ProceduralConfigs.back();
  return levelGeneratorInstance->RequirePicker().GetPattern({{"name", DrawDeck(config.Probabilities)}});
}

}  // namespace Velkor::Services::GameTools::LevelGenerator
