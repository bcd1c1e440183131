#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "sdk/monetization/cross_promotion/cross_promotion_model.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Velkor::Services::CrossPromotion {

/// One row of the hub: an application's icon, which opens its link when tapped. A row whose icon cannot be
/// loaded stays blank and does nothing.
class AppLineBehaviour final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Image> Icon;
  engine::Ref<engine::ui::Button> button;

  /// Each call adds a listener to the button, so a row bound twice reports and opens twice.
  void Init(std::shared_ptr<CrossPromotionModel> model);

 private:
  void ShowIcon(const std::shared_ptr<CrossPromotionModel>& model,
                const CrossPromotionModel::SpritePointer& icon);
};

}  // namespace Velkor::Services::CrossPromotion
