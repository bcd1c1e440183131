/*
 * Gathers a RaceReport in two ways: Watch samples the runners after each frame, while callbacks
 * note boosts and respawns as they happen. The constructor subscribes to those and takes the
 * starting state, and it follows only bots that are already running by then. Report works on a
 * copy, so it can be called in the middle of a race.
 */
#include "tools/driver/race_watcher.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/flow/game_controller.h"
#include "game/race/runner/player_behaviour.h"

namespace driver {
namespace {

using engine::Time;
using game::PlayerBehaviour;
using game::PlayerState;

constexpr float kSightBehind = 3;
constexpr float kSightAhead = 80;
constexpr float kStride = 1;
/// Longer than the highest climb.
constexpr double kStuckSeconds = 3;
constexpr int kFallsInALoop = 3;
/// A bot that holds back more than this is waiting for the player.
constexpr float kWaiting = 0.5f;

const char* MoveOf(const PlayerBehaviour& runner) {
  switch (runner.state()) {
    case PlayerState::JUMPING:
      return runner.onZipLine() ? "zip_line" : "jump";
    case PlayerState::WALL_RUNNING:
      return runner._animator->GetBool(PlayerBehaviour::Wall_Run_R) ? "wall_run_right" : "wall_run_left";
    case PlayerState::CLIMBING:
      return "climb";
    default:
      return "run";
  }
}

}  // namespace

RaceWatcher::RaceWatcher(const game::PlayerController& manager) : _player(manager.player()) {
  _report.stage = manager._gameController->GetCurrentStage();
  _report.place = _player.GetPlace();
  for (const auto& piece : engine::Scenes::FindAll<game::PatternBehaviour>())
    _report.pieces.push_back(piece->object().name());

  _player.OnBoosted.Add(this, &RaceWatcher::NoteBoost);
  _player.OnRespawned.Add(this, &RaceWatcher::NotePlayerRespawn);
  for (const auto& runner : manager.runners()) {
    if (runner->_isPlayer || !runner->running()) continue;
    // The index is the place the bot gets in the push below, so _bots must not be reordered or
    // shortened later.
    runner->OnRespawned.Add(this, &RaceWatcher::NoteBotRespawn, _bots.size());
    _bots.push_back({runner, runner->GetZPosition(), _start});
  }
}

void RaceWatcher::Watch() {
  ++_frames;
  WatchPlayer();
  WatchBots();
}

void RaceWatcher::WatchPlayer() {
  _report.moves.emplace(MoveOf(_player));
  // The exchange stores the new place and returns the old one, so going from 3rd to 2nd counts
  // once.
  if (std::exchange(_report.place, _player.GetPlace()) != _player.GetPlace()) ++_report.placeChanges;
}

void RaceWatcher::WatchBots() {
  bool inSight = false;
  for (Bot& bot : _bots) {
    const float z = bot.runner->GetZPosition();
    const float lead = z - _player.GetZPosition();
    inSight |= lead > -kSightBehind && lead < kSightAhead;

    // The mark moves only after more than a stride, so slow progress adds up: from 10, a bot at
    // 10.6 keeps the old mark and one at 11.1 sets a new one. Dead and waiting bots renew it too,
    // which keeps their clock from running.
    if (std::abs(z - bot.z) > kStride || bot.runner->dead() || bot.runner->slowdown() > kWaiting) {
      bot.z = z;
      bot.movedAt = Time::now();
    }
    bot.stuck |= Time::now() - bot.movedAt > kStuckSeconds;
  }
  _framesWithBots += inSight;
}

void RaceWatcher::NoteBoost(game::BoostType type) {
  // Indexed by the value of BoostType, so the order must match the enum's; a value past the end
  // throws.
  constexpr std::array kNames{"boost", "jump_boost", "slide", "vault", "zip_line"};
  _report.moves.emplace(kNames.at(static_cast<std::size_t>(type)));
}

void RaceWatcher::NoteBotRespawn(std::size_t index) {
  ++_report.botRespawns;
  Bot& bot = _bots[index];
  const float z = bot.runner->GetZPosition();
  // Respawns at 40, 40 and 40 count 1, 2, 3 and mark the bot as stuck; one at 55 in between starts
  // again at 1.
  bot.fallsThere = std::exchange(bot.respawnZ, z) == z ? bot.fallsThere + 1 : 1;
  bot.stuck |= bot.fallsThere >= kFallsInALoop;
}

RaceReport RaceWatcher::Report() const {
  RaceReport report = _report;
  report.seconds = Time::now() - _start;
  // With 450 of 600 frames this gives 0.75; the max avoids dividing by zero before the first
  // frame.
  report.botsInSight = static_cast<double>(_framesWithBots) / std::max(_frames, 1);
  report.stuckBots = static_cast<int>(std::ranges::count_if(_bots, &Bot::stuck));
  return report;
}

}  // namespace driver
