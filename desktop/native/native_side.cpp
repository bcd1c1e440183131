/*
 * Registers desktop functions on the native bridge under the class and method names that the game
 * calls on a phone. Plain functions go through Provide, which fits them to the bridge's argument
 * list and return value; the vibrator is registered directly, since its argument is not a text. An
 * ad's outcome is not the answer to the call that opens it: the rewarded card sends it to the game
 * later.
 */
#include "desktop/native/native_side.h"

#include "desktop/native/analytics_file.h"
#include "desktop/native/europe.h"
#include "desktop/native/legal_pages.h"
#include "desktop/native/notification_schedule.h"
#include "desktop/native/rewarded_card.h"
#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "engine/host/native_bridge.h"
#include "engine/net/url.h"
#include "engine/storage/settings.h"
#include "sdk/monetization/native_names.h"
#include "sdk/monetization/varnex/appstore_handler.h"
#include "sdk/progression/notifications/notification_service.h"

namespace desktop {
namespace {

namespace native = sdk::native;
using engine::CurrentHost;
using engine::NativeArguments;
using engine::NativeBridge;
using engine::NativeValue;

// The game is given this name as the current activity, and the publisher's methods are registered
// under the same name, so the two uses must agree.
constexpr const char* kActivity = "PublisherActivity";

/// Provides a method that takes the call's first argument as a text, or takes nothing, and may answer.
template <class Method>
void Provide(const char* className, const char* name, Method method) {
  // The method is captured by value, because the handler is called long after Provide has
  // returned.
  NativeBridge::Provide(className, name, [method](const NativeArguments& arguments) {
    const auto call = [&] {
      // A method without parameters ignores whatever was passed. For the others a missing argument
      // or one that is not a text throws, from at() or std::get.
      if constexpr (std::invocable<Method>) {
        return method();
      } else {
        return method(std::get<std::string>(arguments.at(0)));
      }
    };
    // A void result cannot be wrapped in a value, so such a method is called first and an empty
    // value answers for it.
    if constexpr (std::is_void_v<decltype(call())>) {
      call();
      return NativeValue();
    } else {
      return NativeValue(call());
    }
  });
}

// Interstitials and the banner give the player nothing, so there are none.
bool IsRewarded(const std::string& placement) { return placement == "skin" || placement.ends_with("_mfzs"); }

// For a placement that is not rewarded nothing opens and no end is reported.
void OpenAd(const std::string& placement) {
  if (IsRewarded(placement)) ShowRewardedCard(placement);
}

void ProvidePublisher() {
  Provide(native::kPlayerClass, native::kCurrentActivity, [] { return kActivity; });
  // The same test decides here and in OpenAd, so a placement is called ready exactly when opening
  // it would show a card.
  Provide(kActivity, native::kIsAdReady, IsRewarded);
  Provide(kActivity, native::kOpenAd, OpenAd);
  Provide(kActivity, native::kCloseAd, CancelRewardedCard);
  Provide(kActivity, native::kOpenPrivacyPolicy, ShowPrivacyPolicy);
  Provide(kActivity, native::kOpenUserAgreement, ShowUserAgreement);
  Provide(kActivity, native::kApplicationExit, [] { engine::Engine::Current().Quit(); });
}

void ProvideGeolocation() {
  Provide(native::kGeolocationClass, native::kIsInEurope, IsInEurope);
  Provide(native::kGeolocationClass, native::kGetTimeZone, [] { return CurrentHost().device().timeZone; });
  // A computer does not know its country.
  Provide(native::kGeolocationClass, native::kGetIsoCode, [] { return std::string(); });
}

void ProvideNotifications() {
  using Service = Velkor::Services::MetaGame::LocalNotifications::NotificationService;
  Provide(Service::kClass, Service::kSchedule, NotificationSchedule::Add);
  Provide(Service::kClass, Service::kCancelAll, NotificationSchedule::CancelAll);
  // A desktop's notification starts no program.
  Provide(Service::kClass, Service::kLaunchCallback, [] {});
}

NativeValue Vibrate(const NativeArguments& arguments) {
  // The argument is either a list of times or a single one. Its presence is checked by at(), so
  // the other branch may index it directly; a value of any other type throws there.
  if (const auto* pattern = std::get_if<std::vector<std::int64_t>>(&arguments.at(0))) {
    engine::Log::Info("Vibrator: {} ms", fmt::join(*pattern, ", "));
  } else {
    engine::Log::Info("Vibrator: {} ms", std::get<std::int64_t>(arguments[0]));
  }
  return {};
}

/// No desktop knows the phone store's scheme, so the store's web page opens instead.
void OpenStorePage(const std::string& link) {
  const std::string_view prefix = native::kStorePage;
  // The id is what follows the prefix, so the prefix with "123" after it gives "123". A link that
  // starts otherwise gives an empty id.
  const std::string id = link.starts_with(prefix) ? link.substr(prefix.size()) : "";
  const std::string page = engine::Settings::Get("storePageUrl").AsText() + id;
  // The order matters: the browser is asked only after the id and the whole address have passed
  // their checks. Whichever step fails, the result is one warning and no exception from here.
  if (!sdk::AppstoreHandler::IsAppId(id) || !engine::IsWebAddress(page) || !CurrentHost().OpenUrl(page)) {
    engine::Log::Warning("The store page {} cannot be opened", link);
  }
}

}  // namespace

void ProvideNativeSide() {
  ProvidePublisher();
  ProvideGeolocation();
  ProvideNotifications();
  Provide(native::kAnalyticsClass, native::kRecordEvent, AnalyticsFile::Append);
  Provide(native::kAppStoreClass, native::kOpenInAppStore, OpenStorePage);
  // Bypasses the helper, which would insist on a text as the first argument.
  NativeBridge::Provide("vibrator", "vibrate", Vibrate);
}

}  // namespace desktop
