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
  const float drag =
      std::clamp((WantedX() - _runner.transform().position().x) * kDragPerUnit, -kLongestDrag, kLongestDrag);
  _run.MoveTo(_anchor + engine::Vec2(drag * _runner.SteeringWidth(), 0));
}

float LineFollower::WantedX() const {
  const auto next = std::ranges::find_if(_line, [&](Vec3 point) { return point.z > _runner.GetZPosition(); });
  return next == _line.end() ? 0 : next->x;
}

}  // namespace driver
