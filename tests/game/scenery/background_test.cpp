/*
 * Launches the game, moves the background controller to another town and reads back what the scene
 * shows. The first two tests go through the debug transition and step the clock to points around
 * the swap. The last sets towns directly and compares a rendered pixel with each palette.
 */
#include "engine/render/fog.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "foundation/cache/data_cache.h"
#include "game/race/player_controller.h"
#include "game/race/scenery/background_controller.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using engine::Color;
using engine::Fog;

// Sums the three channel differences and ignores alpha, so a bound of 0.01 covers the whole
// colour, not each channel.
float Difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class Background : public GameTest {
 protected:
  Background() {
    // Cached before the launch, so that the value is there while the game starts.
    Velkor::DataCache::CacheValue("SaveCurrentStage", 5);
    Launch();
  }

  BackgroundController& background() { return Find<BackgroundController>(); }

  // DebugTransition takes no argument, so the target has to be in _indexToDebug before the call.
  void ChangeTo(int index) {
    background()._indexToDebug = index;
    background().DebugTransition();
  }
};

TEST_F(Background, AChangeSwapsTheSceneryInTheMistAndGlidesToItsColours) {
  // A copy, because Fog::Current() gives other values once the change begins.
  const Fog clear = Fog::Current();
  const ColorPalette& paris = background()._colorPalettes.at(2);
  const engine::SceneObject& chaseBots = Find<PlayerController>().GetChaseEnemiesGo();
  ChangeTo(2);

  // The swap must fall between 0.48 and 0.48 + 0.05 = 0.53 seconds, while the fog is drawn in
  // close enough to hide it.
  RunSeconds(0.48);
  EXPECT_TRUE(Shown("Classic") && !Shown("Classic horizon") && !Shown("Paris"));
  EXPECT_EQ(chaseBots.parent(), background()._normalParent.get());
  EXPECT_LT(Fog::Current().end, 20);

  RunSeconds(0.05);
  EXPECT_TRUE(Shown("Paris") && Shown("Paris horizon") && !Shown("Classic"));
  EXPECT_TRUE(background()._dailyParent->active() && !background()._normalParent->active());
  EXPECT_EQ(chaseBots.parent(), background()._dailyParent.get());

  // The daily race button stays locked at 1.23 seconds and is free by 1.33, when fog and colours
  // have arrived.
  RunSeconds(0.7);
  EXPECT_FALSE(background()._dailyRaceButton->interactable());
  RunSeconds(0.1);
  EXPECT_TRUE(background()._dailyRaceButton->interactable());
  EXPECT_FLOAT_EQ(Fog::Current().end, clear.end);
  EXPECT_LT(Difference(Fog::Current().color, paris.FogColor), 0.01f);
  EXPECT_LT(Difference(background()._skyboxMaterial->GetColor("_Color2"), paris.SkyboxTopColor), 0.01f);
  EXPECT_LT(Difference(background()._buildingMaterial->GetColor("_EmissionColor"), paris.BuildingColor),
            0.01f);
}

TEST_F(Background, AnIndexBeyondTheLastTownWrapsRoundToTheFirst) {
  for (const auto& [index, town] : {std::pair{4, "Rio"}, {5, "New York"}, {0, "Classic"}, {11, "Tokyo"}}) {
    ChangeTo(index);
    RunSeconds(1.3);
    EXPECT_EQ(background().GetCurrentBackground().TownName, town);
    EXPECT_TRUE(Shown(town)) << town;
  }
}

TEST_F(Background, EveryTownIsDrawnUnderItsOwnSky) {
  host().window = {90, 160};
  for (int index = 0; const ColorPalette& palette : background()._colorPalettes) {
    // The index advances in step with the palettes, so each picture is compared with the palette
    // of the town just set.
    background().SetBackground(index++);
    RunSeconds(1);
    EXPECT_LT(Difference(TakePicture().Get({45, 158}), palette.SkyboxTopColor), 0.3f) << palette.TownName;
  }
}

}  // namespace
}  // namespace game
