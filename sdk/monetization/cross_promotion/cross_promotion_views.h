#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "sdk/monetization/cross_promotion/cross_promotion_model.h"

namespace engine::ui {
class Button;
class Image;
class Label;
class TextureImage;
class Widget;
}  // namespace engine::ui

namespace Velkor::Services::CrossPromotion {

/// A place on a screen that promotes one application, drawn by weight straight from the lists, the first
/// time that it is enabled. What it looks like is for a subclass's `DisplayAds`; a tap opens the
/// application's link in the browser.
class CrossPromotionBehaviour : public engine::Behaviour {
 public:
  using Record = std::shared_ptr<CrossPromotionModel>;

  // Set by the scene.
  CROSSPROMOTION_FORMAT adsFormat = CROSSPROMOTION_FORMAT::POPUP;
  /// Off until there is something to show.
  engine::Ref<engine::ui::Image> Image;
  engine::Ref<engine::ui::Button> Button;
  /// The share of the screen that `ResizeElement` may fill.
  float widthScale = 0.8f;
  float heightScale = 0.8f;

  /// From the request until a failure; a subclass clears it once it has displayed.
  bool IsLoading = false;

  virtual void OnClickAds();
  /// The format's size, as large as the screen allows.
  void ResizeElement(engine::ui::Widget& widget) const;

 protected:
  virtual void BeforeLoading() {}
  /// Also for an empty list, and for an application with nothing to show in the format.
  virtual void FailedPromotion() {}
  virtual void DisplayAds(const Record& promotion) = 0;

  Record _promotion;

 private:
  void OnEnabled() override;
  void Displayed(const Record& promotion);
  void Failed(const std::string& why);

  bool alreadyEnabled = false;
};

/// A place on a screen for the prepared promotions of one format: each time it is enabled it asks the
/// manager to show one, as a video in `videoContainer` or a picture in `image`, and hides it again when
/// disabled. A tap goes to the application's store page, with the game held behind `resumeOverlay`.
class CrossPromotionMediasView : public engine::Behaviour {
 public:
  // Set by the scene.
  CROSSPROMOTION_FORMAT crossPromoFormat = CROSSPROMOTION_FORMAT::POPUP;
  /// Shows the manager's texture.
  engine::Ref<engine::ui::TextureImage> videoContainer;
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::SceneObject> resumeOverlay;
  /// Told to analytics with each show.
  std::string location;

  std::shared_ptr<CrossPromotionModel> PromotedApplication;

  void SetLocation(std::string newLocation) { location = std::move(newLocation); }
  /// For the view's button.
  void GoToStore();
  /// For the overlay's button: the game goes on.
  void ClickToResume();

 protected:
  virtual void BeforeLoadingCrossPromo() {}
  virtual void AfterCrossPromoIsLoaded() {}

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Show(const std::shared_ptr<CrossPromotionModel>& record);

  std::string _crossPromoId;
};

/// The square promotion of the menu, with the application's name under it.
class CrossPromotionSquare final : public CrossPromotionMediasView {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> whiteContainer;
  engine::Ref<engine::ui::Label> gameTitle;
  engine::Ref<engine::ui::Image> shadow;
  /// Only for the square video.
  engine::Ref<engine::SceneObject> adIcon;
  engine::Ref<engine::SceneObject> velkorLogoBackground;

 private:
  void BeforeLoadingCrossPromo() override;
  void AfterCrossPromoIsLoaded() override;
};

/// The view of the interstitial scene.
class CrossPromotionInter final : public CrossPromotionMediasView {};

}  // namespace Velkor::Services::CrossPromotion
