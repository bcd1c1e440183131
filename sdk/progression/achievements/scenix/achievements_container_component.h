#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "sdk/progression/achievements/model/achievements_catalogue.h"

namespace Velkor::Services::MetaGame::Achievements::Scenix {

/// A list with one row per achievement, in the catalogue's order, built from a template that carries an
/// `AchievementComponent`. Subclasses say where the catalogue comes from and how a row is bound.
class AchievementsContainerComponent : public engine::Behaviour {
 public:
  using AchievementRecord = std::shared_ptr<Model::Achievement>;
  using Catalogue = Model::AchievementsCatalogue::Catalogue;

  // Set by the scene.
  engine::Ref<engine::SceneObject> AchievementsContainer;
  engine::Template AchievementPrefab;

  /// Throws without a template. The rows that the container holds go at once; the new ones come with the
  /// catalogue. A row that cannot be bound stops the build there, and those made before it stay.
  void Init();

  virtual Promise<Catalogue> GetAchievements() = 0;
  virtual void InitProduct(AchievementRecord achievement);

 protected:
  /// A new row under the container, with its component. A row without one is taken away again, and throws.
  template <class Row>
  Row& MakeRow() {
    engine::SceneObject& made = AchievementsContainer->Instantiate(AchievementPrefab);
    if (auto* row = made.Get<Row>()) return *row;
    made.DestroyNow();
    throw std::runtime_error("The Achievement Prefab does not have a AchievementComponent script attached");
  }
};

}  // namespace Velkor::Services::MetaGame::Achievements::Scenix
