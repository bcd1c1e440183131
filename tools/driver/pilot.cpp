#include "tools/driver/pilot.h"

#include "content/course/piece_template.h"
#include "engine/host/scripted_run.h"
#include "engine/scene/scenes.h"
#include "game/race/course/pattern_behaviour.h"
#include "game/race/runner/player_behaviour.h"

namespace driver {
namespace {

using engine::Vec3;

/// In widths of the view: the drag for each unit that the runner is off its line, and the longest drag, which
/// is too short to pull the anchor along.
constexpr float kDragPerUnit = 0.1f;
constexpr float kLongestDrag = 0.15f;
/// A runner that is suddenly this far behind where it was has been put back on a respawn point.
constexpr float kRespawnSetBack = 2;

std::vector<Vec3> RacingLine() {
  std::vector<Vec3> line;
  for (const auto& piece : engine::Scenes::FindAll<game::PatternBehaviour>()) {
    for (const auto& point : piece->object().FindChild(content::kRacingLine)->Children())
      line.push_back(point->transform().position());
  }
  std::ranges::sort(line, {}, [](Vec3 point) { return point.z; });
  return line;
}

}  // namespace

LineFollower::LineFollower(engine::ScriptedRun& run, const game::PlayerBehaviour& runner, engine::Vec2 anchor)
    : _run(run), _runner(runner), _anchor(anchor), _line(RacingLine()) {}

void LineFollower::SteerFrame() {
  const float z = _runner.GetZPosition();
  const Vec3* next = NextPoint();
  if (z < _lastZ - kRespawnSetBack) _keepStillUntilZ = next ? next->z : z;
  _lastZ = z;

  float drag = 0;
  if (z >= _keepStillUntilZ) {
    const float wantedX = next ? next->x : 0;
    drag =
        std::clamp((wantedX - _runner.transform().position().x) * kDragPerUnit, -kLongestDrag, kLongestDrag);
  }
  _run.MoveTo(_anchor + engine::Vec2(drag * _runner.SteeringWidth(), 0));
}

const Vec3* LineFollower::NextPoint() const {
  const auto next = std::ranges::find_if(_line, [&](Vec3 point) { return point.z > _runner.GetZPosition(); });
  return next == _line.end() ? nullptr : &*next;
}

}  // namespace driver
