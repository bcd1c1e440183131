#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Steps through a list of languages.
class ChangeLangage final : public engine::Component {
 public:
  // Set by the scene.
  std::vector<std::string> _langageStrings;

  /// From a language that is not in the list, to its first.
  void NextLangage();

 private:
  void OnWake() override;

  int _currentLangageIndex = -1;
};

}  // namespace game
