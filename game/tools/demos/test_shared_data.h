#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

namespace game {

/// For developers: a number kept in the preferences, beside the value that would be shared between the
/// maker's games. Sharing is not built into this edition, so its side answers 0 and its labels say so.
class TestSharedData final : public engine::Behaviour {
 public:
  static constexpr const char* kDisabled = "DK_SHARED_DATA not enabled";

  // Set by the scene.
  std::string key = "TestSharedData";
  engine::Ref<engine::ui::Label> defaultText, sharedText;

  int GetDefaultValue() const;
  void SetDefaultValue(int value);
  void IncrementDefaultValue(int step);

  int GetSharedValue() const { return 0; }
  void SetSharedValue(int /*value*/) {}
  void IncrementSharedValue(int step);

  void UpdateTexts();

 private:
  void OnFirstFrame() override;
};

}  // namespace game
