/*
 * Puts the race scene together in two passes: the builders create the race, the scenery, the shop,
 * the chest room, the screens and the daily race, then the `Wire` functions connect them. The
 * passes are separate because references run in both directions, so no order of building could
 * supply them all. Afterwards the parts reach each other through these fields, clicks and events;
 * nothing here keeps state of its own.
 */
#include "content/scenes/race_scene.h"

#include "content/chest_room/chest_room.h"
#include "content/daily/daily_builder.h"
#include "content/daily/daily_offers.h"
#include "content/music/music_player.h"
#include "content/popups/popups.h"
#include "content/race/race_builder.h"
#include "content/scenery/scenery.h"
#include "content/scenes/ab_tests.h"
#include "content/screens/race_screens.h"
#include "content/shop/shop_builder.h"
#include "game/audio/feedback_behaviour.h"
#include "game/daily/sub_popup_daily_race.h"
#include "game/flow/coins_controller.h"
#include "game/flow/game_controller.h"
#include "game/meta/popups/sub_popup_free_skin.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "game/race/runner/player_behaviour.h"

namespace content {
namespace {

using engine::SceneObject;
using game::GameController;
using game::SubShopController;

// The references go both ways: the game gets the race's parts, and the race's manager gets the
// game. `WireRaceScreens` comes last, once the game and the screens' controller have these links.
void WireRace(const RaceParts& race, const RaceScreens& screens, GameController& game) {
  game._playerController = race.manager;
  game._patternController = race.course;
  game._cameraController = race.camera;
  game._uiController = screens.controller;
  race.manager._gameController = game;
  race.manager._textPlayerRank = screens.race.rank;
  race.manager._sliderPlayerZ = screens.race.progress;
  race.manager._exitGameController = screens.exitDialog;
  screens.controller._cameraController = race.camera;
  WireRaceScreens(screens, game);
}

// A visit to the shop can change what the player wears and owns, so closing it equips the runner
// again and updates the daily coins retry.
void WireShop(SubShopController& shop, const RaceParts& race, const RaceScreens& screens) {
  screens.menu.shop.OnClick(shop, &SubShopController::OpenShop);
  shop.OnCloseShop.Add(race.manager, &game::PlayerController::EquipPlayer);
  shop.OnCloseShop.Add(screens.controller, &game::UiController::UpdateDailyCoinsRetry);
}

void WireChestRoom(const ChestRoomParts& room, const RaceScreens& screens, GameController& game) {
  game._chestRoomWrapper = room.wrapper;
  room.wrapper._buttonGetMyLoot = screens.end.openChests.button();
  screens.end.openChests.OnClick(room.wrapper, &game::ChestRoomWrapper::OpenChestRoom);
  screens.end.openChestsForAd.OnClick(room.wrapper, &game::ChestRoomWrapper::OpenWithRewarded);
  room.controller.OnChestRoomOpen.Add(screens.controller, &game::UiController::ClickOnReturnToMenu);
  // The `false` is bound now and passed to `ReturnToMenu` at each close.
  room.controller.OnChestRoomClose.Add(game, &GameController::ReturnToMenu, false);
}

// The daily race has no course of its own: it borrows the race's manager, course and spawn point,
// and the chest room. The last line goes the other way and gives the scenery the daily race's
// button.
void WireDailyRace(game::DailyRaceController& daily, const RaceParts& race, const SceneryParts& scenery,
                   const ChestRoomParts& room, GameController& game) {
  game._dailyRaceController = daily;
  daily._gameController = game;
  daily._playerController = race.manager;
  daily._patternController = race.course;
  daily._initSpawnPoint = race.course._initSpawnPoint;
  daily._dailyParentTransf = race.course._dailyParentTransf;
  daily._backgroundController = scenery.background;
  daily._subChestRoomController = room.controller;
  scenery.background._dailyRaceButton = daily._dailyRaceButton;
}

void AddHaptics(SceneObject& root, const RaceParts& race, const ChestRoomParts& room) {
  using Velkor::Services::GameTools::FeedbackHaptic::FeedbackBehaviour;
  auto& feedback = root.AddChild("Haptics").Add<FeedbackBehaviour>();
  race.manager.player().OnRespawned.Add(feedback, &FeedbackBehaviour::FeedbackFailure);
  // The event passes a reward that the feedback call does not take, so a lambda drops it.
  room.controller.OnChestOpen.Add(
      [feedback = engine::Ref(feedback)](const auto& /*reward*/) { feedback->FeedbackSucess(); });
}

// Objects wake in the order they are added, and `GameController` starts the others from its own waking.
void Build(SceneObject& root) {
  const RaceParts race = BuildRace(root);
  // Needs the race first: the course's two parents are dereferenced here.
  const SceneryParts scenery =
      BuildScenery(root, *race.course._normalParentTransf, *race.course._dailyParentTransf);
  auto& coins = root.AddChild("Coins").Add<game::CoinsController>();
  BuildMusicPlayer(root);
  // Comes before the chest room, which takes the shop, and the daily race, which takes its items.
  SubShopController& shop = BuildShop(root, ShopDailyBanner());
  const ChestRoomParts chestRoom = BuildChestRoom(root, shop);
  BuildAbTests(root);
  BuildPopupManager(root);
  const RaceScreens screens = BuildRaceScreens(root);
  auto& daily = BuildDailyRace(root, screens, shop.items);
  auto& game = root.AddChild("Game").Add<GameController>();

  game._coinsController = coins;
  game._subPopupFreeSkin = BuildFreeItemPopup(root);
  game._subPopupDailyRace = BuildDailyInvitation(root);
  race.camera._directionalLight = scenery.sun;
  scenery.background._playerController = race.manager;
  WireRace(race, screens, game);
  WireShop(shop, race, screens);
  WireChestRoom(chestRoom, screens, game);
  WireDailyRace(daily, race, scenery, chestRoom, game);
  AddHaptics(root, race, chestRoom);
}

}  // namespace

engine::Template RaceScene() { return {"Race", Build}; }

}  // namespace content
