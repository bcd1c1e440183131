#pragma once

#include "engine/scene/behaviour.h"

namespace engine::ui {
class Image;
}

namespace Velkor::Services::Monetization::Ads {

/// What a scene shows behind the banner, for as long as that is displayed.
class BannerBackgroundBehaviour final : public engine::Behaviour {
 public:
  // Set by the scene.
  /// On another object, or hiding it would hide this behaviour too.
  engine::Ref<engine::ui::Image> Background;

  /// Null when the scenes have none.
  static BannerBackgroundBehaviour* Instance();

  void SetActive(bool status);

 private:
  void OnWake() override;
};

}  // namespace Velkor::Services::Monetization::Ads
