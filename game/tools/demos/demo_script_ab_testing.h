#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace game {

/// For developers: the player's groups in the A/B tests "TestAds" and "TestIap", and a way to change them.
/// The tests are those of the scene's `ABTesting`, which the next scene keeps.
class DemoScriptABTesting final : public engine::Behaviour {
 public:
  static constexpr const char* kScene = "ABTestingDemoScene";

  // Set by the scene.
  engine::Ref<engine::ui::Label> text, abAdsText;
  engine::Ref<engine::ui::InputField> abTestingInput, groupInput;

  /// Puts the player in the group that the fields name.
  void SetGroup();
  void NextScene();

  /// Both groups, on two lines.
  static std::string GroupsText();

 private:
  void OnFirstFrame() override;
};

/// The scene after it, with no `ABTesting` of its own: it shows the groups of the one that was kept.
class DemoScriptDontDestroyOnLoadABTesting final : public engine::Behaviour {
 public:
  static constexpr const char* kScene = "ABTestingDontDestroyOnLoadDemoScene";

  // Set by the scene.
  engine::Ref<engine::ui::Label> txt;

  void NextScene();

 private:
  void OnFirstFrame() override;
};

}  // namespace game
