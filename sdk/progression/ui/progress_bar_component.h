#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "sdk/progression/ui/progressor.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace Velkor::Services::UI::Scenix {

/// Draws anything that fills towards a goal: a filled image and a "progress / max" label, either optional.
/// It draws once per `Init`, and does not follow later changes of what it was given.
class ProgressBarComponent final : public engine::Behaviour {
 public:
  using Progressor = std::shared_ptr<const Model::IProgressor>;

  // Set by the scene.
  engine::Ref<engine::ui::Image> ProgressContent;
  engine::Ref<engine::ui::Label> ProgressText;

  /// None shows an empty bar, with no text.
  void Init(Progressor progressor);
  const Progressor& progressor() const { return _progressor; }

 private:
  Progressor _progressor;
};

}  // namespace Velkor::Services::UI::Scenix
