#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Deals out names for the bots, and uses nearly all of them before it repeats one.
class NameController final : public engine::Component {
 public:
  static constexpr int kNamesPerRace = 10;

  // Set by the scene.
  /// At least `kNamesPerRace`.
  std::vector<std::string> _nameList;

  void Init();
  std::vector<std::string> GetEnemyNames();
  /// Leaves the engine's shared generator alone.
  static void Shuffle(std::vector<std::string>& list);

 private:
  std::vector<std::string> _nameAvailable;
};

}  // namespace game
