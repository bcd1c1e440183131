/*
 * Fetches the current activity and hands it to the native geolocation class, afresh for each
 * question, as nothing is kept between calls.
 */
#include "sdk/monetization/gdpr/gdpr_bridge.h"

#include "engine/host/native_bridge.h"
#include "sdk/monetization/native_names.h"

namespace Velkor::Services::ExternalServices::GDPR {
namespace {

namespace native = sdk::native;

template <class Answer>
Answer Ask(const char* method) {
  const engine::NativeValue activity =
      engine::NativeBridge::Call(native::kPlayerClass, native::kCurrentActivity);
  // `std::get` throws when the answer holds another type than the one asked for; for `IsInEurope`,
  // `ConsentLawApplies` turns that into a yes.
  return std::get<Answer>(engine::NativeBridge::Call(native::kGeolocationClass, method, {activity}));
}

}  // namespace

bool AndroidGDPRBridge::IsInEurope() const { return Ask<bool>(native::kIsInEurope); }
std::string AndroidGDPRBridge::GetIsoCode() const { return Ask<std::string>(native::kGetIsoCode); }
std::string AndroidGDPRBridge::GetTimeZone() const { return Ask<std::string>(native::kGetTimeZone); }

bool GDPRBridge::ConsentLawApplies() const {
  try {
    return IsInEurope();
  } catch (const std::exception&) {
    return true;
  }
}

}  // namespace Velkor::Services::ExternalServices::GDPR
