#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

namespace game {

/// For developers: starts analytics, and sends one report of each kind. Its label says whether all went
/// out.
class AnalyticsTestScript final : public engine::Behaviour {
 public:
  // Set by the scene. It may be left empty.
  engine::Ref<engine::ui::Label> text;

 private:
  void OnFirstFrame() override;
};

}  // namespace game
