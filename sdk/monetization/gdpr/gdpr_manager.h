#pragma once

#include <memory>
#include <string>

#include "engine/tasks/promise.h"
#include "foundation/core/singleton.h"
#include "sdk/monetization/gdpr/popup_provider.h"
#include "sdk/monetization/gdpr/user_data.h"

namespace Velkor::Services::ExternalServices::GDPR {

/// Asks a player in Europe for consent, keeps the answers, and tells analytics and ads what they may do.
/// Elsewhere everything reads as accepted, and nothing is ever shown. Main thread only.
class GDPRManager final : public Tools::Class::Singleton<GDPRManager> {
 public:
  using CONSENT_TARGET = GDPR::CONSENT_TARGET;
  /// With the old consent, then the new.
  using GDPRConsentChangedDelegate = engine::Event<CONSENT_TARGET, CONSENT_TYPE, CONSENT_TYPE>;

  static constexpr const char* CONSENT_CACHE_KEY = "consent_key_cache";

  GDPRManager();

  static GDPRConsentChangedDelegate& OnConsentChanged() { return Instance()._onConsentChanged; }
  static engine::Event<>& OnGDPRInitialized() { return Instance()._onGDPRInitialized; }
  static GDPRPopUpShownDelegate& OnPopUpShown() { return Instance()._onPopUpShown; }
  static engine::Event<>& OnPopUpClosed() { return Instance()._onPopUpClosed; }

  /// Hands the analytics centre its consent query.
  /// Resolves at once, unless the player has to be asked: then when the pop-up closes. Rejects when the
  /// Europe check fails or the pop-up cannot be shown. Every call gives the same promise.
  engine::Promise<> Init();

  bool IsGDPRNeeded() const { return _userData.IsGDPRNeeded(); }
  bool IsGDPRNotFullyAccepted() const { return _userData.NotAllAccepted(); }
  CONSENT_TYPE GetUserConsent(CONSENT_TARGET key) const { return GetUserConsent(NameOf(key)); }
  CONSENT_TYPE GetUserConsent(const std::string& key) const { return _userData.GetConsent(key); }
  bool IsAccepted(CONSENT_TARGET key) const { return GetUserConsent(key) == CONSENT_TYPE::ACCEPTED; }

  /// Forced, it opens on the choice of each consent; otherwise on the first page.
  void ShowPopUp(const std::string& location, bool force = true);
  /// The answers hold until the run ends, and the next one asks again.
  void ClearCache();

 private:
  void CreateProvider();
  void CompleteStartUp();
  void OnProviderClosed();
  void QueueNotificationCheck();
  void OnUserConsentChanged(CONSENT_TARGET target, CONSENT_TYPE consentType);

  UserData _userData;
  std::unique_ptr<IPopUpProvider> _provider;
  engine::Promise<> _initPromise;

  GDPRConsentChangedDelegate _onConsentChanged;
  engine::Event<> _onGDPRInitialized;
  GDPRPopUpShownDelegate _onPopUpShown;
  engine::Event<> _onPopUpClosed;
};

}  // namespace Velkor::Services::ExternalServices::GDPR

namespace Velkor {
using Services::ExternalServices::GDPR::GDPRManager;
}
