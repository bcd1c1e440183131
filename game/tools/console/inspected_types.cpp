/*
 * Registers, type by type, the fields and methods that the inspector can show. Each List function
 * fills in the description of one component: its base, then its members under the names to
 * display. DescribeInspectedTypes hands these functions to the registry one after the other, after
 * naming the values of the runner's state. The functions touch no live object, except for
 * NextDailyRace, which is itself offered as a method and acts on the current daily race.
 */
#include "game/tools/console/inspected_types.h"

#include "engine/reflection/description.h"
#include "engine/render/camera.h"
#include "engine/ui/world_text.h"
#include "game/daily/daily_race_controller.h"
#include "game/flow/coins_controller.h"
#include "game/flow/game_controller.h"
#include "game/race/camera_controller.h"
#include "game/race/player_controller.h"
#include "game/race/runner/enemy_behaviour.h"
#include "game/tools/level_generator/level_controllers.h"

namespace game {

using engine::reflection::Describe;
using engine::reflection::Description;

/// A friend of the runner, whose speed is nobody else's to set.
struct RunnerInspection {
  // C++ checks access where a member pointer is written, not where it is used later. The pointers
  // are therefore formed inside this struct, and moving the list to a free function would lose the
  // friendship and stop it compiling.
  static void List(Description<PlayerBehaviour>& type) {
    using T = PlayerBehaviour;
    type.Base<engine::Behaviour>();
    // The displayed name is a separate string. Renaming the member breaks the pointer beside it at
    // compile time, but the string has to be changed by hand.
    type.Field("_currentSpeed", &T::_currentSpeed);
    type.Field("_currentState", &T::_currentState);
    type.Field("_initSpeed", &T::_initSpeed);
    type.Field("_maxSpeed", &T::_maxSpeed);
    type.Field("_coefBoost", &T::_coefBoost);
    type.Field("_climbingSpeed", &T::_climbingSpeed);
    type.Field("_jumpForce", &T::_jumpForce);
    type.Field("_jumpVector", &T::_jumpVector);
    type.Field("_xSmoothness", &T::_xSmoothness);
    type.Field("_xSpeed", &T::_xSpeed);
    type.Field("_joystickLength", &T::_joystickLength);
    type.Field("_holdDownDecceleration", &T::_holdDownDecceleration);
    type.Field("_rotationLerp", &T::_rotationLerp);
    type.Field("_rotationMax", &T::_rotationMax);
    type.Field("_yToDie", &T::_yToDie);
    type.Field("_currentSkinGo", &T::_currentSkinGo);
    type.Method("GetPlace", &T::GetPlace);
    type.Method("GetZPosition", &T::GetZPosition);
    type.Method("RespawnNearBy", &T::RespawnNearBy);
    type.Method("SetJoystickLength", &T::SetJoystickLength);
    type.Method("SetXSmoothness", &T::SetXSmoothness);
    type.Method("slowdown", &T::slowdown);
  }
};

namespace {

// A free function, as are the lists below it, so the members it names must be accessible from
// outside their class.
void ListBot(Description<EnemyBehaviour>& type) {
  using T = EnemyBehaviour;
  // The runner is named as the base, so its speeds and states are not listed a second time; only
  // the bot's two labels are added.
  type.Base<PlayerBehaviour>();
  type.Field("_textName", &T::_textName);
  type.Field("_textRank", &T::_textRank);
}

void ListRaceManager(Description<PlayerController>& type) {
  using T = PlayerController;
  type.Base<engine::Behaviour>();
  type.Method("ApplyNerf", &T::ApplyNerf);
  type.Method("CheckPositions", &T::CheckPositions);
  type.Method("EquipEnemies", &T::EquipEnemies);
  type.Method("EquipPlayer", &T::EquipPlayer);
  type.Method("SwitchABTestControl", &T::SwitchABTestControl);
}

void ListCameraController(Description<CameraController>& type) {
  using T = CameraController;
  type.Base<engine::Behaviour>();
  type.Field("_speed", &T::_speed);
  type.Field("_XToStartMoving", &T::_XToStartMoving);
  type.Field("_initFOV", &T::_initFOV);
  type.Field("_maxFOV", &T::_maxFOV);
  type.Field("_velocityToDeZoom", &T::_velocityToDeZoom);
  type.Field("_dezoomCoef", &T::_dezoomCoef);
  type.Field("_dezoomSpeed", &T::_dezoomSpeed);
  type.Field("_offSet", &T::_offSet);
  type.Method("EnableShadow", &T::EnableShadow);
  type.Method("Reset", &T::Reset);
}

// An engine type rather than one of the game's, and its base is Component where the controllers
// around it have Behaviour.
void ListCamera(Description<engine::Camera>& type) {
  using T = engine::Camera;
  type.Base<engine::Component>();
  type.Field("fieldOfView", &T::fieldOfView);
  type.Field("nearClip", &T::nearClip);
  type.Field("farClip", &T::farClip);
  type.Field("backgroundColor", &T::backgroundColor);
}

void ListGame(Description<GameController>& type) {
  using T = GameController;
  type.Base<engine::Behaviour>();
  type.Field("ItemClickIntervalTime", &T::ItemClickIntervalTime);
  type.Field("CanSelectItem", &T::CanSelectItem);
  type.Method("GetCurrentStage", &T::GetCurrentStage);
  type.Method("GetFps", &T::GetFps);
  type.Method("IsDailyModeActive", &T::IsDailyModeActive);
  type.Method("IsInGame", &T::IsInGame);
  type.Method("ReloadScene", &T::ReloadScene);
  type.Method("RewardedDailyChance", &T::RewardedDailyChance);
}

void ListCoins(Description<CoinsController>& type) {
  using T = CoinsController;
  type.Base<engine::Behaviour>();
  type.Field("_dailyTryPrice", &T::_dailyTryPrice);
  type.Method("DebugAddLotOfCoins", &T::DebugAddLotOfCoins);
  type.Method("GetCurrentCoins", &T::GetCurrentCoins);
}

/// The inspector passes no arguments, so it steps through the rotation, between races.
void NextDailyRace() {
  // The controller is looked up at the moment of the call, and without one the method does
  // nothing.
  DailyRaceController* daily = DailyRaceController::Instance();
  // The null check has to come first, because the menu test goes through the controller. The index
  // is raised by one with no wrap here: at race 4 it asks for 5, and going past the last race is
  // left to the called method.
  if (daily && daily->_gameController->IsInMenu())
    daily->ChangeInRunTimeNewDailyRace(daily->GetCurrentDailyRaceIndex() + 1);
}

void ListDailyRace(Description<DailyRaceController>& type) {
  using T = DailyRaceController;
  type.Base<engine::Behaviour>();
  type.Field("_endAnimSpeed", &T::_endAnimSpeed);
  type.Method("CanRace", &T::CanRace);
  type.Method("CheckSave", &T::CheckSave);
  type.Method("GetCurrentDailyRaceIndex", &T::GetCurrentDailyRaceIndex);
  type.Method("ReSetup", &T::ReSetup);
  type.Method("WithPoint", &T::WithPoint);
  type.Method("switchABTest", &T::switchABTest);
  // A free function among member pointers: it receives no object, and so acts on the controller
  // that Instance returns, whichever one is being inspected.
  type.Method("NextDailyRace", &NextDailyRace);
}

void ListStageLevel(Description<StageLevelController>& type) {
  using T = StageLevelController;
  type.Base<engine::Behaviour>();
  type.Field("LevelToSpawn", &T::LevelToSpawn);
  type.Method("GenerateLevel", &T::GenerateLevel);
  type.Method("DespawnAll", &T::DespawnAll);
}

// Has the shape of the stage list, with ScoreToSpawn in the place of LevelToSpawn.
void ListInfiniteLevel(Description<InfiniteLevelController>& type) {
  using T = InfiniteLevelController;
  type.Base<engine::Behaviour>();
  type.Field("ScoreToSpawn", &T::ScoreToSpawn);
  type.Method("GenerateLevel", &T::GenerateLevel);
  type.Method("DespawnAll", &T::DespawnAll);
}

}  // namespace

void DescribeInspectedTypes() {
  // Only names are passed, with no values beside them, so their order must be kept in step with
  // the enumerators of PlayerState.
  engine::reflection::DescribeEnum<PlayerState>({"STANBY", "RUNNING", "JUMPING", "WALL_RUNNING", "CLIMBING"});
  // The component type is deduced from the parameter of the function passed. A new component needs
  // a function that takes its Description and one more line here; a function left out of this list
  // registers nothing.
  Describe(RunnerInspection::List);
  Describe(ListBot);
  Describe(ListRaceManager);
  Describe(ListCameraController);
  Describe(ListCamera);
  Describe(ListGame);
  Describe(ListCoins);
  Describe(ListDailyRace);
  Describe(ListStageLevel);
  Describe(ListInfiniteLevel);
}

}  // namespace game
