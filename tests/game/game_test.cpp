#include "tests/game/game_test.h"

GameTest::GameTest() { host().applicationInfo = app::Identity(); }

void GameTest::Launch(std::string_view scene) {
  StartEngine();
  app::SetUp();
  engine::Scenes::Load(scene);
  RunSeconds(1);
}
