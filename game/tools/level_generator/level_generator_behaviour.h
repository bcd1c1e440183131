#pragma once

#include <memory>

#include "foundation/util/introspection/invalid_cast_error.h"
#include "game/tools/level_generator/pattern_assets.h"

namespace Velkor::Services::GameTools::LevelGenerator {

/// Ties a chooser, a picker and a spawner together. The patterns become its object's children.
class LevelGeneratorBehaviour final : public engine::Behaviour {
 public:
  // Set by the scene.
  std::shared_ptr<LevelGenerator::PatternPicker> PatternPicker;
  std::shared_ptr<LevelGenerator::PatternChooser> PatternChooser;
  std::shared_ptr<LevelGenerator::PatternSpawner> PatternSpawner;

  /// Runs on waking.
  void Init();
  /// Null when the chooser has nothing to give.
  PatternDescriptor* Spawn(const Data& data = {});

  // Null when unset. An asset of another class throws `InvalidCastError`.
  template <class T = LevelGenerator::PatternChooser>
  T* GetChooser() const {
    return Cast<T>(PatternChooser.get());
  }
  template <class T = LevelGenerator::PatternPicker>
  T* GetPicker() const {
    return Cast<T>(PatternPicker.get());
  }
  template <class T = LevelGenerator::PatternSpawner>
  T* GetSpawner() const {
    return Cast<T>(PatternSpawner.get());
  }
  /// For a chooser that draws from decks. Throws when there is none.
  LevelGenerator::PatternPicker& RequirePicker() const;

 private:
  void OnWake() override { Init(); }

  template <class T, class Asset>
  static T* Cast(Asset* asset) {
    auto* cast = dynamic_cast<T*>(asset);
    if (asset && !cast) throw InvalidCastError("The level generator's asset is of another class");
    return cast;
  }
};

}  // namespace Velkor::Services::GameTools::LevelGenerator
