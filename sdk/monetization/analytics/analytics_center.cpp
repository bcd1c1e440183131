/*
 * Takes a report as a function to run on a provider and carries it there in two waits: first until
 * the registry is set, then, for each provider on its own, until that one is ready. Consent is
 * asked at delivery and not at the call, so an event sent before the player agreed still arrives
 * if the answer is yes by then. Registry and consent query are kept per engine; the gameplay and
 * UA lists come from the config asset.
 */
#include "sdk/monetization/analytics/analytics_center.h"

#include <algorithm>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/core/hullan_log.h"
#include "foundation/tasks/main_thread_executor.h"
#include "sdk/core/account/user_data_infos.h"
#include "sdk/core/account/velkorer_checker.h"
#include "sdk/monetization/analytics/game_analytics_provider.h"

namespace Velkor::Services::ExternalServices::Analytics {
namespace {

using ProviderList = AnalyticsCenter::ProviderList;
using PROVIDERS = AnalyticsCenter::PROVIDERS;
using Report = std::function<void(IAnalyticsProvider&)>;

constexpr engine::Wait kCentrePoll = engine::Seconds(0.2f);
constexpr engine::Wait kProviderPoll = engine::Seconds(0.05f);

struct Centre {
  /// None until `Init`.
  std::optional<AnalyticsCenter::Registry> providers;
  // Callable from the start, so that HasConsent needs no check for an empty function.
  std::function<bool()> hasConsent = [] { return false; };
};

std::optional<AnalyticsCenter::Registry>& registry() { return engine::PerEngine<Centre>().providers; }

AnalyticsProviderConfig& config() {
  return *engine::Resources::Cached(AnalyticsProviderConfig::kResourcePath,
                                    [] { return std::make_shared<AnalyticsProviderConfig>(); });
}

bool HasConsent() { return engine::PerEngine<Centre>().hasConsent(); }

// Takes both arguments by value: the coroutine keeps its own copies while it waits, and the
// caller's may be gone by then.
engine::Task DeliverWhenReady(std::shared_ptr<IAnalyticsProvider> provider, Report report) {
  while (!provider->IsReady()) co_await kProviderPoll;
  if (HasConsent()) report(*provider);
}

engine::Task WhenStarted(engine::Action action) {
  while (!registry()) co_await kCentrePoll;
  action();
}

// The list is settled now, but the registry is searched only when the centre has started. With the
// default lists and registry, a gameplay event names four providers and one is found,
// GAME_ANALYTICS, so one delivery starts.
void Dispatch(const ProviderList& named, Report report) {
  // ALL anywhere replaces the whole list, so ALL next to FACEBOOK still gives FACEBOOK once.
  ProviderList list =
      std::ranges::count(named, PROVIDERS::ALL) > 0 ? AnalyticsCenter::GetAllProviders() : named;
  if (list.empty()) return;
  MainThreadExecutor::ExecuteCoroutine(WhenStarted([list = std::move(list), report = std::move(report)] {
    for (const PROVIDERS name : list) {
      const auto found = registry()->find(name);
      if (found != registry()->end())
        MainThreadExecutor::ExecuteCoroutine(DeliverWhenReady(found->second, report));
    }
  }));
}

void WarnOfNoProviders(const std::string& key) {
  foundation::HullanLog::LogWarning(foundation::LogSource::Analytics,
                                    "No providers defined, not sending anything!");
  // Names the event once the centre has started, from a copy of the key, as the caller's may not
  // live that long.
  MainThreadExecutor::ExecuteCoroutine(WhenStarted(
      [key] { engine::Log::Warning("Event {} couldn't be sent because no provider was given.", key); }));
}

}  // namespace

void AnalyticsCenter::Init(Registry providers) {
  if (registry()) return;
  // It notes the first version played when it is made.
  sdk::UserDataInfos::Instance();
  // One that cannot start is left out, so that it holds up neither the others nor what starts after them.
  std::erase_if(providers, [](const auto& entry) {
    try {
      entry.second->SetUserConsent(HasConsent());
      entry.second->Init();
      return false;
    } catch (const std::exception& error) {
      foundation::HullanLog::LogError(foundation::LogSource::Analytics,
                                      std::string("An analytics provider failed to start: ") + error.what());
      return true;
    }
  });
  SetUserProperty("is Velkorer", VelkorerChecker::IsVelkorer(""));
  // Must stay last: a registry that is set tells waiting reports that the providers in it have
  // been through Init.
  registry() = std::move(providers);
}

// The query must hold a function, since HasConsent calls it unchecked. Before Init this only
// stores it, and Init then passes the answer to each provider.
void AnalyticsCenter::SetConsentQuery(std::function<bool()> hasConsent) {
  engine::PerEngine<Centre>().hasConsent = std::move(hasConsent);
  OnConsentChanged();
}

void AnalyticsCenter::OnConsentChanged() {
  if (!registry()) return;
  for (const auto& [name, provider] : *registry()) provider->SetUserConsent(HasConsent());
}

AnalyticsCenter::Registry AnalyticsCenter::DefineProviders() {
  return {{PROVIDERS::GAME_ANALYTICS, std::make_shared<GameAnalyticsProvider>()}};
}

void AnalyticsCenter::SendEvent(const std::string& key, float value, const EventParameters& parameters,
                                const ProviderList& providers) {
  if (providers.empty()) return WarnOfNoProviders(key);
  Dispatch(providers, [=](IAnalyticsProvider& provider) { provider.SendEvent(key, value, parameters); });
}

void AnalyticsCenter::SendGamePlayEvent(const std::string& key, float value,
                                        const EventParameters& parameters) {
  SendEvent(key, value, parameters, GetGamePlayProviders());
}

// With the default config the UA list is empty, so this ends in WarnOfNoProviders.
void AnalyticsCenter::SendUAEvent(const std::string& key, float value, const EventParameters& parameters) {
  SendEvent(key, value, parameters, GetUAProviders());
}

void AnalyticsCenter::SendTransaction(const Transaction& transaction) {
  Dispatch(GetAllProviders(), [=](IAnalyticsProvider& provider) { provider.SendTransaction(transaction); });
}

void AnalyticsCenter::SetUserProperty(const std::string& key, const UserPropertyValue& value,
                                      const ProviderList& providers) {
  Dispatch(providers, [=](IAnalyticsProvider& provider) { provider.SetUserProperty(key, value); });
}

void AnalyticsCenter::SaveUserProperties(const ProviderList& providers) {
  Dispatch(providers, &IAnalyticsProvider::SaveUserProperties);
}

ProviderList& AnalyticsCenter::GetGamePlayProviders() { return config().gamePlayProvidersConfig; }

// Works on a copy, so the shared list stays whole. A provider that is not listed changes nothing:
// leaving AMPLITUDE out of the default list gives the same four.
ProviderList AnalyticsCenter::GetGamePlayProviders(PROVIDERS exclude) {
  ProviderList list = GetGamePlayProviders();
  if (const auto found = std::ranges::find(list, exclude); found != list.end()) list.erase(found);
  return list;
}

ProviderList& AnalyticsCenter::GetUAProviders() { return config().uaProvidersConfig; }

// A new provider must be added here too, or ALL and transactions will not reach it.
ProviderList AnalyticsCenter::GetAllProviders() {
  using enum PROVIDERS;
  return {FACEBOOK, TENJIN, WEB_GL, GAME_ANALYTICS, FIREBASE, AMPLITUDE, COUNTLY, FLURRY, ADJUST};
}

}  // namespace Velkor::Services::ExternalServices::Analytics
