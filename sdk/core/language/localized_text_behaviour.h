#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

#include "engine/scene/behaviour.h"

namespace Velkor::Services::DevTools::Language {

enum class TEXTCASE_TYPE { ORIGINAL_CASE, UPPER_CASE, LOWER_CASE };

/// Shows a word of `LocalizedTranslate` in its object's label or world text. Without that dictionary, the
/// text stays as it was designed.
class LocalizedTextBehaviour final : public engine::Behaviour {
 public:
  // Set by the scene.
  std::string LocalizedKey;
  TEXTCASE_TYPE CaseType = TEXTCASE_TYPE::ORIGINAL_CASE;
  /// Whether the value takes the place of "{0}" in the word.
  bool UsesEndedValue = false;
  std::string DefaultValue;
  /// For a world text.
  std::string TextMeshSortingLayer;

  const std::string& EndedValue() const { return _endedValue; }
  void SetEndedValue(std::string value);
  void SetValue(const auto& value) { SetEndedValue(fmt::to_string(value)); }
  void UpdateText();

 private:
  void OnFirstFrame() override;

  std::string _endedValue;
  /// Empty until the first frame has found what to write in.
  std::function<void(std::string)> _show;
};

}  // namespace Velkor::Services::DevTools::Language
