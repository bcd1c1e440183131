/*
 * Looks up the current language on waking, then steps through the list from there.
 */
#include "game/flow/settings/change_langage.h"

#include <algorithm>

#include "engine/ui/language.h"

namespace game {

using engine::ui::Language;

void ChangeLangage::OnWake() {
  const auto found = std::ranges::find(_langageStrings, Language::current());
  if (found != _langageStrings.end())
    _currentLangageIndex = static_cast<int>(found - _langageStrings.begin());
}

void ChangeLangage::NextLangage() {
  if (_langageStrings.empty()) return;
  // From -1 the step gives 0, and in a list of three, index 2 wraps to 0.
  _currentLangageIndex = (_currentLangageIndex + 1) % static_cast<int>(_langageStrings.size());
  Language::SetCurrent(_langageStrings[_currentLangageIndex]);
}

}  // namespace game
