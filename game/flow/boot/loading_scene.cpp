#include "game/flow/boot/loading_scene.h"

#include "engine/scene/scenes.h"
#include "game/daily/clock.h"

namespace game {
namespace {

/// The bar slows as it nears its goal, so a finished load aims it past its end.
constexpr float kBeyondFull = 1.2f;

}  // namespace

void LoadingScene::OnWake() { Clock::Init(); }

engine::Task LoadingScene::LoadScene() {
  const auto load = engine::Scenes::LoadAsync(engine::Scenes::activeIndex() + 1);
  for (float shown = 0; load && !load->done;) {
    const float target = load->progress < engine::SceneLoad::kReady ? load->progress : kBeyondFull;
    shown = engine::Lerp(shown, target, engine::Time::delta());
    _sliderLoading->SetValue(shown);
    _txtLoading->SetText(fmt::format("正在加载中（{0}%）", static_cast<int>(_sliderLoading->value() * 100)));
    load->allowActivation = shown >= 1;
    co_await engine::NextFrame();
  }
}

}  // namespace game
