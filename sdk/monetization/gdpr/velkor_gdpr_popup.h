#pragma once

#include <map>
#include <vector>

#include "engine/scene/behaviour.h"
#include "sdk/monetization/gdpr/velkor_gdpr_provider.h"

namespace engine::ui {
class Label;
}

namespace Velkor::Services::ExternalServices::GDPR {

class GDPRPopUpPage;

/// The consent screen: it shows the page of its state, and passes the pages' answers on.
class VelkorGDPRPopUp final : public engine::Behaviour {
 public:
  enum class KEY_TO_REPLACE { APP_NAME, ORGANISATION, ACCOUNT_PRIVACY_LINK };
  enum class TEXT_FORMAT { NO_MODIF, FORCE_UPPER, FORCE_LOWER };

  /// Puts a value in place of each "@%" of its labels.
  struct FieldApplier {
    void Apply() const;

    std::vector<engine::Ref<engine::ui::Label>> texts;
    KEY_TO_REPLACE KeytoReplace = KEY_TO_REPLACE::APP_NAME;
    TEXT_FORMAT TextFormat = TEXT_FORMAT::NO_MODIF;
  };

  // Set by the scene.
  engine::Ref<engine::SceneObject> Background;
  std::vector<engine::Ref<GDPRPopUpPage>> Pages;
  std::vector<FieldApplier> Fields;

  GDPRProviderConsentChangedDelegate OnProviderChangedConsent;
  engine::Event<> OnPopUpClosed;

  /// Once, right after it is made. It shows the first page.
  void Init();

  STATE ActualState() const { return _actualState; }
  /// Nothing happens for the state that it is in.
  void SwitchPage(STATE state);
  void SwitchPage(int stateIndex) { SwitchPage(static_cast<STATE>(stateIndex)); }
  void UpdatePage();
  void SetBackgroundStatus(bool isActive) { Background->SetActive(isActive); }
  void SetUserConsentValue(CONSENT_TARGET key, CONSENT_TYPE type) {
    OnProviderChangedConsent.Invoke(key, type);
  }

 private:
  std::map<STATE, engine::Ref<GDPRPopUpPage>> _pageDictionary;
  STATE _actualState = STATE::FIRST_OPEN;
};

}  // namespace Velkor::Services::ExternalServices::GDPR
