#pragma once

#include "sdk/monetization/gdpr/gdpr_popup_page.h"
#include "sdk/monetization/gdpr/toggle_button.h"

namespace engine::ui {
class Button;
}

namespace Velkor::Services::ExternalServices::GDPR {

/// A page that answers for all four consents, each of which its switch names.
class GDPRAnsweringPage : public GDPRPopUpPage {
 public:
  // Set by the scene.
  engine::Ref<sdk::ToggleButton> YearOldToggle;
  engine::Ref<sdk::ToggleButton> AgreeToggle;
  engine::Ref<sdk::ToggleButton> AdsToggle;
  engine::Ref<sdk::ToggleButton> AnalyticsToggle;

 protected:
  /// Age and agreement are accepted by going on at all.
  void Answer(bool ads, bool analytics);
};

/// Its main button accepts everything.
class GDPRFirstSurePage : public GDPRAnsweringPage {
 public:
  void MainClick() override;
};

/// The same, but only while the switches for age and agreement are on.
class GDPRFirstPage final : public GDPRFirstSurePage {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Button> AcceptButton;

  STATE Init(VelkorGDPRPopUp& popupManager) override;
  void Show() override;

 private:
  void RefreshAcceptButton();
};

/// Ads and analytics one by one, opening on the stored answers. A refusal leads to the page `SURE`.
class GDPRChooseConsentPage final : public GDPRAnsweringPage {
 public:
  // Set by the scene.
  /// Leaves without an answer, so it shows only once there has been one.
  engine::Ref<engine::SceneObject> BackButton;

  void Show() override;
  void MainClick() override;
};

}  // namespace Velkor::Services::ExternalServices::GDPR
