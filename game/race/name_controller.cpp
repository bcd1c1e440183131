/*
 * Deals names from the front of a shuffled copy of the scene's list, so `_nameList` itself keeps
 * its order.
 */
#include "game/race/name_controller.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace game {
namespace {

struct NameDraws {
  engine::RandomGenerator rng;
};

}  // namespace

void NameController::Init() {
  _nameAvailable = _nameList;
  Shuffle(_nameAvailable);
}

std::vector<std::string> NameController::GetEnemyNames() {
  // Names too few for a race are dropped. With 25 names, two races use 20, and the third discards
  // the last 5 and reshuffles all 25.
  if (_nameAvailable.size() < kNamesPerRace) Init();
  const auto end = _nameAvailable.begin() + kNamesPerRace;
  std::vector<std::string> names(_nameAvailable.begin(), end);
  _nameAvailable.erase(_nameAvailable.begin(), end);
  return names;
}

void NameController::Shuffle(std::vector<std::string>& list) {
  engine::PerEngine<NameDraws>().rng.Shuffle(list);
}

}  // namespace game
