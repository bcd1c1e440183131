#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "foundation/core/ordered_map.h"

namespace game {

/// Shows each of a screen's rewarded buttons only if its placement is ready, as of its first frame.
class ADController final : public engine::Behaviour {
 public:
  /// A map from text that can also be given as two lists. What the longer list has over is ignored, and of a
  /// repeated key the last value counts.
  template <class Value>
  struct SerializableDictionary : foundation::OrderedMap<Value> {
    using foundation::OrderedMap<Value>::OrderedMap;

    static SerializableDictionary FromLists(const std::vector<std::string>& keys,
                                            const std::vector<Value>& values) {
      SerializableDictionary map;
      for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) map.Set(keys[i], values[i]);
      return map;
    }
  };
  using MyDictionary = SerializableDictionary<engine::Ref<engine::SceneObject>>;

  // Set by the scene.
  /// By placement.
  MyDictionary DicAllRewardedButton;

 private:
  void OnFirstFrame() override;
};

/// The game's own ad manager has nothing to do: `Varnex::ADManager` shows every ad.
class AdManager final : public engine::Behaviour {
 public:
  /// Made on first need.
  static AdManager& Instance();

  void Init() {}
};

}  // namespace game
