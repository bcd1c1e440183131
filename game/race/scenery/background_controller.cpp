/*
 * Changes the race's surroundings, either at once or as a timed transition. SetBackground jumps to
 * a palette and its objects, while ChangeOnBackGroundIndex closes the old scenery, swaps objects
 * and course part-way, and blends the colours frame by frame. Both blend through ApproachPalette,
 * which reads the present colours back from the fog and the materials. Those keep what was written
 * to them, and quitting puts palette 0 back.
 */
#include "game/race/scenery/background_controller.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/render/fog.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "game/race/player_controller.h"

namespace game {
namespace {

using engine::Color;
using engine::Material;
using engine::Time;

constexpr double kSwapAfterSeconds = 0.5;
constexpr double kTransitionSeconds = 1.25;
constexpr engine::AnimatorId kClose = "Close";

void Approach(Material& material, std::string_view parameter, Color target, float share) {
  material.SetColor(parameter, engine::Lerp(material.GetColor(parameter), target, share));
}

void Approach(Material& material, std::string_view parameter, float target, float share) {
  material.SetFloat(parameter, engine::Lerp(material.GetFloat(parameter), target, share));
}

}  // namespace

void BackgroundController::Init() {
  _currentIndex = 0;
  SetBackground(0);
}

void BackgroundController::SetBackground(int index) {
  _currentBg = _colorPalettes.at(index);
  ApproachPalette(1);
  ShowObjects(index);
}

engine::Task BackgroundController::ChangeOnBackGroundIndex(int index) {
  // Palette 0 isn't a town. With four palettes there are three towns: index 3 gives 2 % 3 + 1 = 3,
  // and index 4 wraps to 3 % 3 + 1 = 1.
  const int towns = static_cast<int>(_colorPalettes.size()) - 1;
  // The remainder alone would take 0 to the town when there is only one.
  const int next = index <= 0 || towns == 0 ? 0 : (index - 1) % towns + 1;
  // Keeps the button from starting a second change while this one runs.
  if (_dailyRaceButton) _dailyRaceButton->SetInteractable(false);
  CloseScenery(next != 0);

  _currentBg = _colorPalettes.at(next);
  const double start = Time::now();
  // A share of what is left, not of the whole way, so the colours move fast at first and then ever
  // more slowly.
  const float share = _transitionSpeed * Time::step();
  for (bool swapped = false;;) {
    // The flag is touched only once the time has come, so the swap happens once. It is tested
    // before the end of the transition, so even a single frame longer than both times still swaps
    // the scenery.
    if (Time::now() > start + kSwapAfterSeconds && !std::exchange(swapped, true)) SwapScenery(next);
    if (Time::now() >= start + kTransitionSeconds) break;
    ApproachPalette(share);
    co_await engine::NextFrame();
  }
  // Set only now, because CloseScenery needs the index of the scenery being left to find its
  // animators.
  _currentIndex = next;
  if (_dailyRaceButton) _dailyRaceButton->SetInteractable(true);
}

void BackgroundController::DisableFog() { engine::Fog::Current().enabled = !engine::Fog::Current().enabled; }

void BackgroundController::OnValidate() {
  // Clears the request as it reads it, so one tick of the box gives one preview.
  if (!std::exchange(_applyDebug, false)) return;
  _indexToDebug = std::clamp(_indexToDebug, 0, static_cast<int>(_colorPalettes.size()) - 1);
  SetBackground(_indexToDebug);
}

void BackgroundController::CloseScenery(bool toDaily) {
  if (_currentBgGameObject) _currentBgGameObject->SetActive(false);
  _bgAnimators.at(_currentIndex)->SetTrigger(kClose);
  _bgFrontAnimators.at(_currentIndex)->SetTrigger(kClose);

  _normalAnimator->SetEnabled(true);
  engine::Animator& courseLeft = toDaily ? *_normalAnimator : *_dailyAnimator;
  courseLeft.SetTrigger(kClose);
  _playerController->GetChaseEnemiesGo().SetParent(courseLeft.object(), engine::Keep::WorldPose);
}

void BackgroundController::SwapScenery(int index) {
  const bool daily = index != 0;
  engine::SceneObject& chaseBots = _playerController->GetChaseEnemiesGo();
  engine::Animator& courseEntered = daily ? *_dailyAnimator : *_normalAnimator;
  chaseBots.SetParent(courseEntered.object(), engine::Keep::WorldPose);
  // After a change that was called off half-way it is still active, and would stay closed.
  courseEntered.Rebind();
  ShowObjects(index);
  _normalParent->SetActive(!daily);
  _dailyParent->SetActive(daily);
  // Changing the parent kept the bots' world pose, so their place on the old course has to be
  // cleared separately.
  chaseBots.transform().SetPosition({});
  _playerController->ReplacePlayer(daily);
}

void BackgroundController::ShowObjects(int index) {
  // Hiding comes before showing, so an object that belongs to both the old and the new scenery
  // ends up active. Both references are empty the first time.
  for (const auto& shown : {_currentBgGameObject, _currentFrontBgGameObject}) {
    if (shown) shown->SetActive(false);
  }
  _currentBgGameObject = _backgroundGameObjects.at(index);
  _currentFrontBgGameObject = _frontBGGameObjects.at(index);
  _currentBgGameObject->SetActive(true);
  _currentFrontBgGameObject->SetActive(true);
}

void BackgroundController::ApproachPalette(float share) {
  // A share of 1 lands on the palette itself, which is how SetBackground skips the glide.
  Color& fog = engine::Fog::Current().color;
  fog = engine::Lerp(fog, _currentBg.FogColor, share);
  Approach(_verticalFogRenderer->material(), "_Color", _currentBg.VerticalFogColor, share);
  Approach(*_skyboxMaterial, "_Color2", _currentBg.SkyboxTopColor, share);
  Approach(*_skyboxMaterial, "_Color1", _currentBg.SkyboxBotColor, share);
  Approach(*_skyboxMaterial, "_Intensity", _currentBg.SkyboxIntensity, share);
  Approach(*_skyboxMaterial, "_Exponent", _currentBg.SkyboxExponent, share);
  Approach(*_buildingMaterial, "_EmissionColor", _currentBg.BuildingColor, share);
}

}  // namespace game
