/*
 * Turns a row of points into a ribbon facing the eye, rebuilt on each submission. A line spaces
 * its points by their index; a trail marks where its object was and places the marks by age or
 * distance covered. Both hand their knots to SubmitRibbon, which takes width and colour from each
 * knot's place between 0 and 1. The trail moves on only when it is submitted.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

RibbonRenderer::RibbonRenderer() { materials.push_back(Material::Unlit("Ribbon")); }

Color RibbonRenderer::ColorAt(float along) const {
  if (colors.empty()) return kWhite;
  // With three colours, 0.75 gives place 1.5, halfway between the second and the third. At 1 the
  // place is the last colour itself, so the upper neighbour has to be capped.
  const float place = Clamp01(along) * static_cast<float>(colors.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - std::floor(place));
}

void RibbonRenderer::SubmitRibbon(DrawList& list, const std::vector<Knot>& knots) {
  MeshData& data = _mesh.Edit();
  data.vertices.clear();
  data.subMeshes.resize(1);
  auto& indices = data.subMeshes.front();
  indices.clear();

  Vec3 lastSide(0);
  for (std::uint32_t i = 0; i < knots.size(); ++i) {
    const auto& [position, along] = knots[i];
    const Vec3 tangent =
        knots[std::min<std::size_t>(i + 1, knots.size() - 1)].position - knots[i ? i - 1 : 0].position;
    const Vec3 toEye = Normalized(list.view().position - position);
    Vec3 side = Normalized(glm::cross(toEye, Normalized(tangent)));
    // A path that runs straight at the eye would otherwise twist.
    if (glm::dot(side, lastSide) < 0) side = -side;
    lastSide = side;

    const Vec3 reach = side * (width * Lerp(1.f, endWidthFactor, along) / 2);
    const Pixel color = Pixel::From(ColorAt(along));
    data.vertices.push_back({position - reach, toEye, {along, 0}, color});
    data.vertices.push_back({position + reach, toEye, {along, 1}, color});
    // Each knot adds two vertices, so knot 1 joins 0 and 1 to 2 and 3 with the triangles 0 1 3 and
    // 0 3 2.
    if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
  }
  list.Add(*this, _mesh, Mat4(1));
}

void LineRenderer::Submit(DrawList& list) {
  std::vector<Knot> knots;
  // At least 1, so that a lone point gets 0 and not 0 divided by 0.
  const float last = std::max(static_cast<float>(points.size()) - 1, 1.f);
  for (const Vec3& point : points) knots.push_back({point, static_cast<float>(knots.size()) / last});
  SubmitRibbon(list, knots);
}

TrailRenderer::TrailRenderer() {
  endWidthFactor = 0;
  colors = {kWhite, kWhite.WithAlpha(0)};
}

void TrailRenderer::OnDisabled() {
  RibbonRenderer::OnDisabled();
  Clear();
}

void TrailRenderer::Follow() {
  constexpr double kShortestInterval = 1.0 / 100;
  const Mark now{transform().drawnMatrix()[3], Time::now(timeBase)};
  if (!_marks.empty() && glm::distance(_marks.front().position, now.position) > longestMove) Clear();
  // The newest mark gives way to the present one until it is 10 ms from the mark before, which
  // limits their number at high frame rates while the front keeps up with the object.
  if (_marks.size() > 1 && _marks[0].time - _marks[1].time < kShortestInterval) _marks.pop_front();
  _marks.push_front(now);
  // One mark that is past its time stays, for the tail to slide towards its neighbour.
  while (_marks.size() > 2 && now.time - _marks[_marks.size() - 2].time >= seconds) _marks.pop_back();
}

void TrailRenderer::Submit(DrawList& list) {
  Follow();
  std::vector<Knot> knots;
  float covered = 0;
  for (const Mark& mark : _marks) {
    if (!knots.empty()) covered += glm::distance(knots.back().position, mark.position);
    const float age = static_cast<float>(_marks.front().time - mark.time) / std::max(seconds, 1e-3f);
    const float along = std::max(age, covered / length);
    // The first mark has place 0, so there is a knot before this one. Between places 0.8 and 1.2
    // the ribbon is cut halfway, to end exactly at 1.
    if (along > 1) {
      const Knot newer = knots.back();
      knots.push_back({Lerp(newer.position, mark.position, InverseLerp(newer.along, along, 1)), 1});
      break;
    }
    knots.push_back({mark.position, along});
  }
  SubmitRibbon(list, knots);
}

}  // namespace engine
