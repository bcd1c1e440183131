/*
 * Warns on screen when the workspace is set to the staging backend. CheckEnv puts the overlay
 * under the kept root, records its behaviour in the shared reference and starts the delayed "Show"
 * trigger. OnClose later starts the closing task, which destroys the overlay.
 */
#include "game/tools/console/environment_checker.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "sdk/core/workspace/workspace_settings.h"

namespace game {

engine::Task EnvironmentCheckerBehaviour::ShowShortly() {
  co_await engine::RealSeconds(1);
  animator->SetTrigger("Show");
}

void EnvironmentCheckerBehaviour::OnClose() { StartTask(Close()); }

engine::Task EnvironmentCheckerBehaviour::Close() {
  animator->SetTrigger("Close");
  // The wait leaves the closing animation a second to play, since destroying the object at once
  // would cut it off.
  co_await engine::RealSeconds(1);
  object().Destroy();
}

void EnvironmentChecker::CheckEnv() {
  if (Velkor::WorkspaceSettings::GetEnvironment() != foundation::ENVIRONMENT::STAGE) return;
  const auto holder = engine::Resources::Load<engine::Template>(kResourcePath);
  engine::SceneObject& overlay =
      engine::Scenes::KeptRoot().Instantiate(holder ? *holder : engine::Template());
  auto& behaviour = overlay.Require<EnvironmentCheckerBehaviour>();
  environmentCheckerBehaviour() = behaviour;
  behaviour.StartTask(behaviour.ShowShortly());
}

engine::Ref<EnvironmentCheckerBehaviour>& EnvironmentChecker::environmentCheckerBehaviour() {
  return engine::PerEngine<engine::Ref<EnvironmentCheckerBehaviour>>();
}

}  // namespace game
