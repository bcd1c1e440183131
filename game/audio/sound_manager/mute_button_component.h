#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace engine {
struct Sprite;
}

namespace Velkor::Services::GameTools::Sound {

/// Flips one or both of `SoundManager`'s switches. The image on its object shows what a click would do.
class MuteButtonComponent final : public engine::Behaviour {
 public:
  enum class MuteType { Music, FX, All };

  // Set by the scene.
  MuteType ActiveMute = MuteType::Music;
  std::shared_ptr<engine::Sprite> MuteSoundImage;
  std::shared_ptr<engine::Sprite> UnMuteSoundImage;

  /// For `All`, only while both switches are.
  bool IsMute() const;
  void OnClick();

 private:
  void OnFrame() override { Redraw(); }

  void Redraw();
};

}  // namespace Velkor::Services::GameTools::Sound
