#pragma once

#include "game/race/runner/player_behaviour.h"

namespace engine::ui {
class WorldText;
}

namespace game {

/// A bot. It moves as the player's runner does, but steers only in the air, by an aim that it takes at each
/// take-off, and it holds back while it is ahead of the player.
class EnemyBehaviour final : public PlayerBehaviour {
 public:
  // Set by the scene. Both are kept empty.
  Ref<engine::ui::WorldText> _textRank, _textName;

  void Init(Vec3 initPosition, bool chaseMode) override;
  void Play() override;
  void UpdatePlayer() override;
  void SetState(PlayerState state) override;
  void SpawnAtPosition(Vec3 position) override;
  void SetPlace(int place) override;
  void SetSpeedBasedOnPlayerPosition(float playerZ) override;
  void SetName(const std::string& name) override;
  void ApplyNerf(bool apply) override { _nerfFirstStages = apply; }
  /// Coasts on past the finish line, and vanishes.
  engine::Task EnemyWin() override;

 private:
  float AimOffWall() const;
  float AimAtGround();

  /// The aim: the drag that the bot steers by until it lands.
  Vec3 _currentMovementMousePosition{0};
  double _wallJumpTimer = 0;
  bool _chaseMode = false;
  bool _nerfFirstStages = false;
  int _lastPlace = -1;
  float _nerfCoef = 2;
};

}  // namespace game
