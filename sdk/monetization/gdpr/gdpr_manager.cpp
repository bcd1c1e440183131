/*
 * Carries consent from start-up to storage. The constructor loads the cached answers, and `Init`
 * makes the provider, then either shows the pop-up or completes at once. Answers come back through
 * the provider's events: `OnUserConsentChanged` stores and announces them, and `OnProviderClosed`
 * completes a start-up that was waiting.
 */
#include "sdk/monetization/gdpr/gdpr_manager.h"

#include "foundation/cache/data_cache.h"
#include "foundation/core/hullan_log.h"
#include "foundation/tasks/main_thread_executor.h"
#include "sdk/monetization/analytics/analytics_center.h"
#include "sdk/monetization/analytics/gdpr_events.h"
#include "sdk/monetization/gdpr/gdpr_bridge.h"
#include "sdk/monetization/gdpr/velkor_gdpr_provider.h"

namespace Velkor::Services::ExternalServices::GDPR {

using Analytics::GDPREvents;

GDPRManager::GDPRManager() {
  RefuseSecondInstance();
  _userData.Init(DataCache::GetJSONObject(CONSENT_CACHE_KEY));
}

engine::Promise<> GDPRManager::Init() {
  // The provider doubles as the mark that `Init` has run, so its events are connected only once.
  if (_provider) return _initPromise;
  CreateProvider();
  AnalyticsCenter::SetConsentQuery([] { return Instance().IsAccepted(CONSENT_TARGET::ANALYTICS); });
  try {
    // Not `IsGDPRNeeded`, which would hide a failure of the check.
    if (_userData.empty() && GDPRBridge::Instance().IsInEurope()) {
      ShowPopUp("Init", false);
    } else {
      QueueNotificationCheck();
      CompleteStartUp();
    }
  } catch (...) {
    // The provider exists by now, so a later `Init` returns this rejected promise and does not try
    // again.
    _initPromise.Reject(engine::Error::Current());
  }
  return _initPromise;
}

void GDPRManager::ShowPopUp(const std::string& location, bool force) {
  if (!_provider) {
    return foundation::HullanLog::LogError(foundation::LogSource::GDPR, "ShowPopUp was called before Init");
  }
  if (!GDPRBridge::Instance().ConsentLawApplies()) return;
  GDPREvents::PopUpShow(true, location);
  if (force) {
    _provider->ReShowPopUp(location);
  } else {
    _provider->ShowInitPopUp(location);
  }
}

void GDPRManager::ClearCache() { DataCache::RemoveOne(CONSENT_CACHE_KEY); }

void GDPRManager::CreateProvider() {
  _provider = std::make_unique<VelkorGDPRProvider>();
  _provider->OnPopUpClosed.Add([this] { OnProviderClosed(); });
  _provider->OnPopUpShown.Add([this](const auto&... shown) { _onPopUpShown.Invoke(shown...); });
  _provider->OnProviderChangedConsent.Add(std::bind_front(&GDPRManager::OnUserConsentChanged, this));
}

void GDPRManager::CompleteStartUp() {
  _initPromise.Resolve();
  _onGDPRInitialized.Invoke();
}

void GDPRManager::OnProviderClosed() {
  QueueNotificationCheck();
  _onPopUpClosed.Invoke();
  // Pending only while `Init` waits for the player; closing a pop-up that was opened later does
  // not announce the start-up again.
  if (_initPromise.pending()) CompleteStartUp();
}

void GDPRManager::QueueNotificationCheck() {
  // Left for an update, since on closing the pop-up is still inside its own page switch, and the
  // reminder would switch it again.
  MainThreadExecutor::ExecuteInUpdate([this] {
    if (IsGDPRNotFullyAccepted()) _provider->ShowNotification();
  });
}

void GDPRManager::OnUserConsentChanged(CONSENT_TARGET target, CONSENT_TYPE consentType) {
  // Read before `SetConsent` overwrites it. When ads go from accepted to denied, listeners get
  // ADS, ACCEPTED, DENIED; on a first answer the old value is UNKNOWN.
  const CONSENT_TYPE old = GetUserConsent(target);
  if (!_userData.SetConsent(NameOf(target), consentType)) return;
  // Before anyone is told, so that a listener that throws cannot lose a refusal.
  DataCache::Keep(CONSENT_CACHE_KEY, _userData.ToJSON());
  if (target == CONSENT_TARGET::ANALYTICS) AnalyticsCenter::OnConsentChanged();
  GDPREvents::ConsentChange(target, consentType);
  _onConsentChanged.Invoke(target, old, consentType);
}

}  // namespace Velkor::Services::ExternalServices::GDPR
