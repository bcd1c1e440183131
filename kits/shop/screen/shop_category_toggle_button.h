#pragma once

#include <memory>

#include "engine/ui/image.h"

namespace Velkor::Orvan::Shop {

/// A category's tab. Each view has a row of its own, so a tab is drawn once and never changes.
class ShopCategoryToggleButton : public engine::Component {
 public:
  // Set by the scene. Any image may be missing.
  engine::Ref<engine::ui::Image> BorderImg, BGImg, LogoImg;
  std::shared_ptr<engine::Material> BorderSelectedMat, BorderNotSelectedMat;
  std::shared_ptr<engine::Material> BGSelectedMat, BGNotSelectedMat;
  engine::Color LogoSelectedMat, LogoNotSelectedMat;

  /// Its category's place in the shop's list. Set by the view.
  int index = 0;

  virtual void UpdateUI(bool selected);
  void UpdateSelected() { UpdateUI(true); }
  void UpdateNotSelected() { UpdateUI(false); }
  void OnClick() const;
};

/// A tab that sits lower while it is not the selected one.
class SubShopCategoryToggleButton : public ShopCategoryToggleButton {
 public:
  // Set by the scene.
  float notSelectedOffset = 20;

  void UpdateUI(bool selected) override;
};

}  // namespace Velkor::Orvan::Shop
