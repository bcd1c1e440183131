#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/solo_singleton.h"
#include "sdk/monetization/varnex/ad_base.h"

namespace Varnex {

/// Shows the publisher's ads by placement name. Every ad that the player sees goes through it.
class ADManager final : public Extend::SoloSingleton<ADManager, ADBase, ADAndroid> {
 public:
  /// With true when the ad was watched and its reward is due.
  using Callback = std::function<void(bool rewarded)>;

  void init() override;

  /// Does nothing, and never calls back, when the placement is not ready. With a callback, the game is muted
  /// until the ad ends.
  void OpenAd(const std::string& adName, Callback callBackFun = {});
  bool IsAdReady(const std::string& adName);
  void CloseAd(const std::string& adName);

  /// The native side's word that an ad has ended: "placement#true". Anything but true counts as false.
  void VideoCallBack(const std::string& param);
  void AddCallBackFun(const std::string& adName, Callback callBackFun);

  /// At a place in the window, in pixels.
  void OpenAd(const std::string& adName, int width, int height, int x, int y);
  /// The same, for a place that was designed for a window of another size.
  void OpenAd(const std::string& adName, int width, int height, int x, int y, engine::IVec2 designWindow);
  bool IsAdBeOpenInLevel(const std::string& adName, int level);
  std::string GetAdPositionParam(const std::string& adName, const std::string& param);
  bool IsAdTypeExist(const std::string& adType);
  int GetVideoLimitOpenNum();

 private:
  void OnNativeMessage(const std::string& method, const std::string& argument) override;

  std::map<std::string, std::vector<Callback>> _callFunDt;
};

}  // namespace Varnex
