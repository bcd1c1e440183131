#include "tests/game/game_test.h"

GameTest::GameTest() {
  host().applicationInfo = app::Identity();
  // This edition has no ad network, and says so at every start.
  AllowError("Fail to Init : BE CAREFUL : YOU HAVE NO PROVIDER BRIDGE IMPORTED");
}

void GameTest::Launch(std::string_view scene) {
  StartEngine();
  app::SetUp();
  engine::Scenes::Load(scene);
  RunSeconds(1);
}
