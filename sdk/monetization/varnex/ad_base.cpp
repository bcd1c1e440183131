/*
 * Carries ad requests to the native side by method name, or reports an ad as watched at once where
 * there is no native side. ADAndroid sends its calls through one helper and unpacks the answers,
 * while ADPc hands its result to ADManager::VideoCallBack, the same entry that a native report
 * uses.
 */
#include "sdk/monetization/varnex/ad_base.h"

#include "sdk/monetization/native_names.h"
#include "sdk/monetization/varnex/ad_manager.h"
#include "sdk/monetization/varnex/android_bridge.h"

namespace Varnex {
namespace {

// Arguments keep their order, which must match the native method's parameters.
engine::NativeValue Call(const char* method, const auto&... arguments) {
  return AndroidBridge::Instance().CallFun(method, {engine::NativeValue(arguments)...});
}

}  // namespace

void ADAndroid::OpenAd(const std::string& adName) { Call(sdk::native::kOpenAd, adName); }

void ADAndroid::OpenAd(const std::string& adName, int width, int height, int x, int y) {
  Call(sdk::native::kOpenAd, adName, width, height, x, y);
}

void ADAndroid::CloseAd(const std::string& adName) { Call(sdk::native::kCloseAd, adName); }

bool ADAndroid::IsAdReady(const std::string& adName) {
  // std::get throws unless the answer really holds a bool.
  return std::get<bool>(Call(sdk::native::kIsAdReady, adName));
}

bool ADAndroid::IsAdBeOpenInLevel(const std::string& adName, int level) {
  return std::get<bool>(Call("isAdBeOpenInLevel", adName, level));
}

std::string ADAndroid::GetAdPositionParam(const std::string& adName, const std::string& param) {
  return std::get<std::string>(Call("getAdPositionParam", adName, param));
}

bool ADAndroid::IsAdTypeExist(const std::string& adType) {
  return std::get<bool>(Call("isAdTypeExist", adType));
}

int ADAndroid::GetVideoLimitOpenNum() {
  // The number is unpacked as 64 bits and then narrowed to int.
  return static_cast<int>(std::get<std::int64_t>(Call("getVideoLimitOpenNum")));
}

// Opening "bonus" reports "bonus#true" before OpenAd returns, so a callback must be registered
// beforehand.
void ADPc::OpenAd(const std::string& adName) { ADManager::Instance().VideoCallBack(adName + "#true"); }

}  // namespace Varnex
