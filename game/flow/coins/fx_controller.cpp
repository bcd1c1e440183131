/*
 * Shows coin gains by handing out the scene's effects in turn. With three effects the index runs
 * 0, 1, 2 and back to 0, so a fourth gain takes over the first effect.
 */
#include "game/flow/coins/fx_controller.h"

#include "engine/core/engine.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"

namespace game {

FxController* FxController::Instance() { return engine::PerEngine<engine::Ref<FxController>>().get(); }

void FxController::Init() {
  engine::PerEngine<engine::Ref<FxController>>() = this;
  _currentFxCoinGain = 0;
}

void FxController::Emit(int gain, float size, engine::Color color, engine::Vec3 position) {
  if (_fxGains.empty()) return;
  engine::SceneObject& effect = *_fxGains[_currentFxCoinGain];
  _currentFxCoinGain = (_currentFxCoinGain + 1) % _fxGains.size();

  // The effect may be inactive at this point, so the search has to include inactive children.
  const engine::Ref label = effect.GetInChildren<engine::ui::Label>(engine::Inactive::Include);
  label->SetText(fmt::format("+{}", gain));
  label->SetColor(color);
  for (const auto& particles : effect.GetAllInChildren<engine::ParticleSystem>(engine::Inactive::Include))
    particles->startColor = color;

  effect.transform().SetPosition(position).SetLocalScale(engine::Vec3(size));
  // Switching it off first restarts an effect that is still active; activating it again would
  // change nothing.
  effect.SetActive(false);
  effect.SetActive(true);
}

}  // namespace game
