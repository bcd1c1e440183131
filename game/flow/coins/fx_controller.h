#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace game {

/// A small pool of "+N" effects; when all are playing, the oldest is used again.
class FxController final : public engine::Component {
 public:
  /// Null before `Init`.
  static FxController* Instance();

  // Set by the scene.
  /// Each holds a label, and may hold particle systems. It plays whenever it is activated.
  std::vector<engine::Ref<engine::SceneObject>> _fxGains;

  void Init();
  void Emit(int gain, float size, engine::Color color, engine::Vec3 position);

 private:
  std::size_t _currentFxCoinGain = 0;
};

}  // namespace game
