/*
 * Reads one entry of a course table into a Piece, works out the measures the table leaves
 * implicit, and refuses an entry that breaks a rule. A PieceReader goes through the parts in order
 * and remembers the latest roof, on which blocks, walls and pads depend. Checks that need the
 * whole piece, such as clear respawn points, zip-line heights and the two ends, wait until the
 * parts are read. Spawns and the racing line come last.
 */
#include "content/course/piece.h"

#include <optional>

#include "content/course/course_rules.h"

namespace content {
namespace {

using engine::DataValue;
using engine::Vec2;
using engine::Vec3;
using Prop = Piece::Prop;
using Solid = Piece::Solid;

constexpr float kWallThickness = 1;
constexpr float kWallBelow = 5;
constexpr float kWallAbove = 8;
constexpr float kObstacleLength = 1;
constexpr Vec2 kBoostSize{3, 4};
constexpr float kPadLength = 3;
/// What a runner at its first speed clears.
constexpr float kLongestGap = 10;
constexpr float kHighestHop = 2;

/// A runner comes back this far before its roof's end, which leaves time to steer, but not on the near edge.
constexpr float kRespawnRunUp = 20;
constexpr float kRespawnMargin = 2;

/// `[from, to]`.
Vec2 ReadSpan(const DataValue& value) {
  // An empty span is refused as well, so boxes made from spans have a positive size.
  const Vec2 span = value.AsVec2();
  if (span[0] >= span[1]) value.Refuse("must go from the lesser to the greater");
  return span;
}

Vec2 ReadWidth(const DataValue& value) {
  const Vec2 span = ReadSpan(value);
  // Both ends count: with a half width of 9, [-9, 4] passes and [-4, 10] is refused.
  if (std::max(-span[0], span[1]) > kCourseHalfWidth) value.Refuse("lies further out than runners can steer");
  return span;
}

Vec2 Around(float middle, float length) { return {middle - length / 2, middle + length / 2}; }

Extent BoxOf(Vec2 x, Vec2 y, Vec2 z) { return {{x[0], y[0], z[0]}, {x[1], y[1], z[1]}}; }

/// Reads the parts in order. Whatever stands on a roof comes after it.
class PieceReader {
 public:
  Piece Read(const DataValue& entry, Piece::Use use) {
    entry.AllowOnly({"name", "parts", "spawns", "line"});
    _piece.name = entry["name"].AsText();
    for (const DataValue& part : entry["parts"].Items()) ReadPart(part);
    // These steps need the complete list of solids. A block may be listed after the roof whose
    // respawn point it covers, and a zip-line may end over a roof that is read after it.
    for (const auto& [part, respawn] : _respawns) CheckClear(part, respawn);
    for (Piece::ZipLine& line : _piece.zipLines) {
      line.fromHeight = HeightAboveGround(line.from);
      line.toHeight = HeightAboveGround(line.to);
    }
    ReadEnds(entry["parts"], use);
    ReadSpawns(entry["spawns"], use);
    ReadLine(entry["line"]);
    // The piece is moved out, which leaves the reader spent; Piece::Read makes a new one for each
    // entry.
    return std::move(_piece);
  }

 private:
  void ReadPart(const DataValue& part) {
    if (part["roof"].exists()) return ReadRoof(part);
    if (part["block"].exists()) return ReadBlock(part);
    if (part["wall"].exists()) return ReadWall(part);
    if (part["vault"].exists()) return ReadObstacle(part, "vault", Prop::Kind::Vault);
    if (part["slide"].exists()) return ReadObstacle(part, "slide", Prop::Kind::Slide);
    if (part["boost"].exists()) return ReadBoost(part);
    if (part["pad"].exists()) return ReadPad(part);
    if (part["zip"].exists()) return ReadZipLine(part);
    part.Refuse("is no roof, block, wall, vault, slide, boost, pad or zip");
  }

  void ReadRoof(const DataValue& part) {
    part.AllowOnly({"roof", "z", "y", "respawn"});
    const float top = part["y"].AsFloat(0);
    if (top < kLowestRoof) part["y"].Refuse("is too near the height at which runners respawn");
    const Extent box = BoxOf(ReadWidth(part["roof"]), {kBuildingFoot, top}, ReadSpan(part["z"]));

    // Twenty before the far end, but at least 2 past the near one: a roof from 0 to 60 gives z =
    // 40, and one from 0 to 15 gives z = 2 instead of -5.
    Vec3 respawn{box.centre().x, top, std::max(box.min.z + kRespawnMargin, box.max.z - kRespawnRunUp)};
    // An index and not a pointer, since the vector may move its elements as it grows.
    _lastRoof = _piece.solids.size();
    // The roof is stored before its own "respawn" is read, because OnRoof searches the stored
    // solids and would not find this roof otherwise.
    _piece.solids.push_back({Solid::Kind::Roof, box, {}, ClimbOnto(box)});
    if (part["respawn"].exists()) respawn = OnRoof(part["respawn"]);
    _piece.solids.back().respawn = respawn;
    _respawns.emplace_back(part, respawn);
  }

  // A fall after a block or a wall is made good on the roof before it.
  void ReadBlock(const DataValue& part) {
    part.AllowOnly({"block", "z", "height"});
    const Vec2 x = ReadWidth(part["block"]), z = ReadSpan(part["z"]);
    // The foot comes from the roof that holds the whole block, which may be an earlier one, while
    // the respawn point comes from the latest roof.
    const float foot = RoofUnder(part, x, z);
    const float height = part["height"].AsFloat();
    if (height <= 0) part["height"].Refuse("must be positive");
    _piece.solids.push_back(
        {Solid::Kind::Block, BoxOf(x, {foot, foot + height}, z), LastRoof(part).respawn, height});
  }

  void ReadWall(const DataValue& part) {
    part.AllowOnly({"wall", "z"});
    const float face = part["wall"].AsFloat();
    if (face == 0 || std::abs(face) > kCourseHalfWidth)
      part["wall"].Refuse("must be to one side, within reach");
    const Solid& roof = LastRoof(part);
    // The given x is the side that faces the middle, and the thickness goes outwards: 6 gives [6,
    // 7] and -6 gives [-7, -6]. That is why 0, which has no outward side, is refused.
    const Vec2 x = Around(face + std::copysign(kWallThickness / 2, face), kWallThickness);
    // Measured from the top of the latest roof: for a roof at 0 the wall reaches from -5 to 8.
    const Vec2 y = roof.box.max.y + Vec2(-kWallBelow, kWallAbove);
    _piece.solids.push_back({Solid::Kind::Wall, BoxOf(x, y, ReadSpan(part["z"])), roof.respawn});
  }

  void ReadObstacle(const DataValue& part, std::string_view key, Prop::Kind kind) {
    part.AllowOnly({key, "z"});
    AddProp(part, kind, ReadWidth(part[key]), Around(part["z"].AsFloat(), kObstacleLength));
  }

  void ReadBoost(const DataValue& part) {
    part.AllowOnly({"boost", "z"});
    AddProp(part, Prop::Kind::Boost, Around(part["boost"].AsFloat(), kBoostSize.x),
            Around(part["z"].AsFloat(), kBoostSize.y));
  }

  void ReadPad(const DataValue& part) {
    part.AllowOnly({"pad"});
    // A pad has no z of its own. It takes up the last 3 of the latest roof, so on a roof that ends
    // at 40 it lies from 37 to 40.
    const float edge = LastRoof(part).box.max.z;
    AddProp(part, Prop::Kind::Pad, ReadWidth(part["pad"]), {edge - kPadLength, edge});
  }

  void ReadZipLine(const DataValue& part) {
    part.AllowOnly({"zip", "to"});
    // The two heights stay 0 here; Read fills them in after the last part.
    const Piece::ZipLine line{part["zip"].AsVec3(), part["to"].AsVec3()};
    if (line.to.z <= line.from.z) part["to"].Refuse("must lie further along");
    _piece.zipLines.push_back(line);
  }

  void ReadEnds(const DataValue& parts, Piece::Use use) {
    if (!_lastRoof) parts.Refuse("must hold a roof");
    // The first solid is a roof, since a block or a wall with no roof before it is refused.
    const Extent& first = _piece.solids.front().box;
    // The last roof in the order of the table, whichever reaches furthest along.
    const Extent& last = LastRoof(parts).box;
    const auto joins = [](const Extent& roof) {
      // A roof may be wider than the joint but has to cover it from -6 to 6.
      return roof.min.x <= -kJointHalfWidth && roof.max.x >= kJointHalfWidth;
    };
    if (first.min.z != 0 || first.max.y != 0 || !joins(first))
      parts.Refuse("must begin with a roof of full width at y = 0, z = 0");
    if (last.max.y < 0 || !joins(last)) parts.Refuse("must end with a roof of full width at y = 0 or above");
    if (use == Piece::Use::Town && last.max.y != 0) parts.Refuse("must end at y = 0 in a town");
    _piece.solids[*_lastRoof].last = true;
    _piece.end = {0, last.max.y, last.max.z};
  }

  void ReadSpawns(const DataValue& spawns, Piece::Use use) {
    // Each spawn is put on the roof below it, then refused if a solid there rises above its feet.
    for (const DataValue& spawn : spawns.Items())
      CheckClear(spawn, _piece.spawns.emplace_back(OnRoof(spawn)));
    // The chase bots share a town course, or the first two pieces of a stage.
    const int needed = use == Piece::Use::Town     ? kChaseBots
                       : use == Piece::Use::Normal ? (kChaseBots + 1) / 2
                                                   : 0;
    if (std::ssize(_piece.spawns) < needed) spawns.Refuse(fmt::format("must hold at least {}", needed));
  }

  void ReadLine(const DataValue& line) {
    for (const DataValue& point : line.Items()) {
      const Vec2 xz = point.AsVec2();
      // The points have to advance in z, since each x holds until its point's z is reached. Their
      // y is left at 0.
      if (!_piece.line.empty() && xz[1] <= _piece.line.back().z)
        point.Refuse("must lie beyond the point before");
      _piece.line.emplace_back(xz[0], 0, xz[1]);
    }
  }

  void AddProp(const DataValue& part, Prop::Kind kind, Vec2 x, Vec2 z) {
    // Both ends of the y span are the roof's height, which makes the footprint flat.
    _piece.props.push_back({kind, BoxOf(x, Vec2(RoofUnder(part, x, z)), z)});
  }

  const Solid& LastRoof(const DataValue& part) const {
    if (!_lastRoof) part.Refuse("must come after a roof");
    return _piece.solids[*_lastRoof];
  }

  /// The height of the latest roof that holds the whole of this area.
  float RoofUnder(const DataValue& part, Vec2 x, Vec2 z) const {
    // Searched from the newest, so where roofs overlap the later one counts. Two opposite corners
    // are enough, because both areas have their sides along the axes.
    for (auto solid = _piece.solids.rbegin(); solid != _piece.solids.rend(); ++solid) {
      const Extent& box = solid->box;
      if (solid->kind == Solid::Kind::Roof && box.Covers(x[0], z[0]) && box.Covers(x[1], z[1]))
        return box.max.y;
    }
    part.Refuse("stands on no roof");
  }

  float HeightAboveGround(Vec3 point) const {
    // Blocks and walls count as ground too, and the highest one wins. A point at y = 5 is 5 above
    // a roof at 0, but 45 high over a gap, measured from the foot of the buildings.
    float ground = kBuildingFoot;
    for (const Solid& solid : _piece.solids) {
      if (solid.box.Covers(point.x, point.z)) ground = std::max(ground, solid.box.max.y);
    }
    return point.y - ground;
  }

  /// From the lowest of the roofs that lead straight to it.
  float ClimbOnto(const Extent& roof) const {
    float rise = 0;
    for (const Solid& before : _piece.solids) {
      const float gap = roof.min.z - before.box.max.z;
      const bool inLine = before.box.min.x < roof.max.x && before.box.max.x > roof.min.x;
      // A roof counts if it overlaps in x and ends at most 10 before this one begins. The greatest
      // rise wins: with roofs at 0 and 3 before one at 4, the result is 4.
      if (before.kind == Solid::Kind::Roof && inLine && gap >= 0 && gap <= kLongestGap)
        rise = std::max(rise, roof.max.y - before.box.max.y);
    }
    // A rise of up to 2 can be jumped and counts as no climb.
    return rise > kHighestHop ? rise : 0;
  }

  /// From `[x, z]`.
  Vec3 OnRoof(const DataValue& point) const {
    const Vec2 xz = point.AsVec2();
    return {xz[0], RoofUnder(point, Vec2(xz[0]), Vec2(xz[1])), xz[1]};
  }

  void CheckClear(const DataValue& part, Vec3 feet) const {
    for (const Solid& solid : _piece.solids) {
      // A top level with the feet is allowed, since that is the roof the runner stands on.
      if (solid.box.Covers(feet.x, feet.z) && solid.box.max.y > feet.y)
        part.Refuse("puts a runner inside a wall");
    }
  }

  Piece _piece;
  std::optional<std::size_t> _lastRoof;
  /// Checked at the end, since a block is read after the roof that it stands on.
  std::vector<std::pair<DataValue, Vec3>> _respawns;
};

}  // namespace

Piece Piece::Read(const DataValue& entry, Use use) { return PieceReader().Read(entry, use); }

}  // namespace content
