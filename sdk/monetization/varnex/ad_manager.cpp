/*
 * Opens ads through the platform interface and matches each reported ending with the callbacks
 * waiting for that placement. OpenAd queues the callback and mutes the game; VideoCallBack
 * restores the sound, reads the result and empties the queue. init has to run before the calls
 * that use mInterface.
 */
#include "sdk/monetization/varnex/ad_manager.h"

#include "engine/host/host.h"
#include "foundation/core/plain_text.h"
#include "sdk/monetization/native_names.h"
#include "sdk/monetization/varnex/sound.h"

namespace Varnex {

void ADManager::init() {
  // An interface that is already set is kept, so init can be called again.
  if (!mInterface) mInterface = std::make_unique<ADAndroid>();
}

void ADManager::OpenAd(const std::string& adName, Callback callBackFun) {
  engine::Log::Info("ADManger OpenAd : {}", adName);
  // Leaving before the mute matters: no ad would open, so no ending would bring the sound back.
  if (!IsAdReady(adName)) return;
  if (callBackFun) {
    AddCallBackFun(adName, std::move(callBackFun));
    Extend::Sound::SoundMute();
  }
  // Comes after the callback is queued, because ADPc reports the ending from inside this call.
  mInterface->OpenAd(adName);
}

bool ADManager::IsAdReady(const std::string& adName) { return mInterface->IsAdReady(adName); }

void ADManager::CloseAd(const std::string& adName) {
  engine::Log::Info("ADManger CloseAd : {}", adName);
  mInterface->CloseAd(adName);
}

void ADManager::VideoCallBack(const std::string& param) {
  Extend::Sound::SoundOpen();
  // The answer is placement#result, and the native side may add fields after the result: those are ignored.
  const auto mark = param.find('#');
  // For "bonus#true#7" the marks are at 5 and 10, so 4 characters from 6 give "true". Without a
  // second mark the length is larger than the text, and substr stops at the end.
  const auto rewarded =
      mark == std::string::npos
          ? std::nullopt
          : foundation::ParseBool(param.substr(mark + 1, param.find('#', mark + 1) - (mark + 1)));
  // A bad report still goes on to the callbacks, with false. When there is no mark, the whole text
  // is taken as the placement name.
  if (!rewarded) engine::Log::Error("The end of an ad was reported as \"{}\"", param);

  // Taken out first: a callback may well open the same placement again.
  const auto waiting = _callFunDt.extract(param.substr(0, mark));
  if (!waiting) return;
  // One ending answers all the callbacks queued for the placement, in the order they were added.
  for (const Callback& callback : waiting.mapped()) {
    engine::Guarded("an ad's callback", [&] { callback(rewarded.value_or(false)); });
  }
}

void ADManager::AddCallBackFun(const std::string& adName, Callback callBackFun) {
  // Refused here, since an empty function would otherwise fail only when the ad ends.
  if (!callBackFun) throw std::invalid_argument("AddCallBackFun callBackFun is null !");
  _callFunDt[adName].push_back(std::move(callBackFun));
}

void ADManager::OpenAd(const std::string& adName, int width, int height, int x, int y) {
  mInterface->OpenAd(adName, width, height, x, y);
}

void ADManager::OpenAd(const std::string& adName, int width, int height, int x, int y,
                       engine::IVec2 designWindow) {
  // The design size is raised to at least 1 on each axis to avoid dividing by zero. A 1080x1920
  // design in a 540x960 window scales by 0.5, so a width of 201 becomes 100.5 and is cut to 100.
  const engine::Vec2 scale =
      engine::Vec2(engine::CurrentHost().windowSize()) / engine::Vec2(glm::max(designWindow, 1));
  const engine::IVec2 size = engine::Vec2(width, height) * scale;
  const engine::IVec2 origin = engine::Vec2(x, y) * scale;
  OpenAd(adName, size.x, size.y, origin.x, origin.y);
}

bool ADManager::IsAdBeOpenInLevel(const std::string& adName, int level) {
  return mInterface->IsAdBeOpenInLevel(adName, level);
}

std::string ADManager::GetAdPositionParam(const std::string& adName, const std::string& param) {
  return mInterface->GetAdPositionParam(adName, param);
}

bool ADManager::IsAdTypeExist(const std::string& adType) { return mInterface->IsAdTypeExist(adType); }

int ADManager::GetVideoLimitOpenNum() { return mInterface->GetVideoLimitOpenNum(); }

void ADManager::OnNativeMessage(const std::string& method, const std::string& argument) {
  if (method == sdk::native::kAdEnded) VideoCallBack(argument);
}

}  // namespace Varnex
