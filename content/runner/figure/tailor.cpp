/*
 * Sews a runner's skin from separate pieces, all in the rest pose with the soles at y = 0. A piece
 * starts with `On`, which picks its fabric, colour and bone, and then gets its form from a lathe,
 * a sheet or a solid. Where it has to flex, `Bend` follows at once and shares its vertices between
 * two joints. The helpers at the top describe the surfaces of torso, head and cape, so that
 * clothes and tags can follow them at a small lift.
 */
#include "content/runner/figure/tailor.h"

#include "content/runner/figure/face.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using enum Joint;

// Whatever lies on the head shares its facets, so that it can lie close.
constexpr int kHeadSides = 14;
constexpr int kHeadRows = 9;
constexpr float kHeadSquash = .94f;

constexpr int kTorsoSides = 10;
/// Depth over width.
constexpr float kTorsoDepth = .8f;
/// Half the torso's width at each height, from the crotch to the neck.
const std::vector<Vec2> kTorso = {{0, .655f},     {.125f, .68f},  {.178f, .76f}, {.172f, .85f}, {.176f, .95f},
                                  {.196f, 1.08f}, {.188f, 1.18f}, {.13f, 1.25f}, {.06f, 1.29f}};
// Here the cloth of the legs gives way to that of the torso.
constexpr float kWaist = .83f;

/// Keeps a figure bright against the sun, which is how the finish shows it.
constexpr float kGlow = .3f;

constexpr float kTagSize = .29f;
// The middle of the tag, which on a back reaches from .89 to 1.18.
constexpr float kTagY = 1.035f;

float TorsoRadius(float y) {
  const auto above = std::ranges::upper_bound(kTorso.begin() + 1, kTorso.end() - 1, y, {},
                                              [](Vec2 point) { return point.y; });
  return std::lerp(above[-1].x, above->x, engine::InverseLerp(above[-1].y, above->y, y));
}

/// The part of the torso's profile between two heights.
std::vector<Vec2> TorsoProfile(float bottom, float top, float lift) {
  // The two ends are worked out exactly, and only points strictly between them are added, so none
  // occurs twice.
  std::vector<Vec2> profile{{TorsoRadius(bottom) + lift, bottom}};
  for (Vec2 point : kTorso) {
    if (point.y > bottom && point.y < top) profile.emplace_back(point.x + lift, point.y);
  }
  profile.emplace_back(TorsoRadius(top) + lift, top);
  return profile;
}

/// A point `lift` off the torso, by degrees round from the navel to the left.
Vec3 OnTorso(float around, float y, float lift) {
  // 0 degrees faces +Z, 90 is the left side and 180 the back. Depth is flattened with the lift
  // included, so a lift of .018 stands only .0144 off the back.
  const float angle = glm::radians(around);
  const float radius = TorsoRadius(y) + lift;
  return {-std::sin(angle) * radius, y, std::cos(angle) * radius * kTorsoDepth};
}

Vec3 Height(float y) { return {0, y, 0}; }
// The foot of the vertical line through a limb, so that the heights in its profile count from the
// ground.
Vec3 Below(Joint joint) { return {RestPosition(joint).x, 0, 0}; }

/// From `front` at the nose to `back` at the nape.
float Tilted(float around, float front, float back) {
  return std::lerp(back, front, .5f + .5f * std::cos(glm::radians(around)));
}

/// From 0, 0 at the hem's left corner to 1, 1 at the right shoulder.
Vec3 OnCape(Vec2 uv) {
  // Half the width goes from .33 at the hem to .13 at the shoulders. The sixth power keeps the
  // gathering near the top: halfway up it is only about .016. The last term brings the side edges
  // .07 forward, round the body.
  const float across = 2 * uv.x - 1;
  const float drop = 1 - uv.y;
  const float gathered = std::pow(uv.y, 6.f);
  return {across * (.2f + .13f * drop - .07f * gathered), 1.26f - .74f * drop,
          -.185f - .09f * drop + .1f * gathered + .07f * across * across};
}

}  // namespace

// The builder keeps its settings from piece to piece, so all of them are set again here; otherwise
// the stretch of a shoe would carry over to the next piece. Callers may follow with their own
// `At`.
engine::MeshBuilder& Tailor::On(Joint joint, const Cloth& cloth, int sides) {
  return _mesh.At(Vec3(0))
      .SubMesh(static_cast<int>(cloth.fabric))
      .Paint(cloth.color)
      .Bone(static_cast<int>(joint))
      .Sides(sides)
      .Glow(kGlow);
}

// Only the distance along the line from `start` to `end` counts: vertices before it follow `from`,
// those beyond it follow `to`, and those between are blended. Choose ends on both sides of the
// second joint. The elbow uses 1.02 and .86 round .94, where the blend is half, about 128 of 255.
// The ends must differ, as their distance is a divisor. This replaces the single bone set by `On`.
void Tailor::Bend(Joint from, Vec3 start, Joint to, Vec3 end) {
  const Vec3 way = end - start;
  _mesh.Reshape([&](engine::Vertex& vertex) {
    const float share =
        glm::smoothstep(0.f, 1.f, glm::dot(vertex.position - start, way) / glm::dot(way, way));
    vertex.bones = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to)};
    vertex.boneBlend = static_cast<std::uint8_t>(std::lround(share * 255));
  });
}

void Tailor::BendAtWaist() { Bend(Hips, Height(.8f), Chest, Height(1.08f)); }

void Tailor::Wag() { Bend(Tail, {0, 0, -.22f}, TailEnd, {0, 0, -.5f}); }

void Tailor::Body(const Outfit& outfit) {
  if (outfit.head) Head(*outfit.head);
  Torso(outfit);
  for (float side : kSides) {
    Arm(outfit, side);
    Leg(outfit, side);
  }
}

void Tailor::Head(const Cloth& cloth) {
  On(Joint::Head, cloth).Sheet({kHeadSides, kHeadRows}, [](Vec2 uv) {
    return OnHead(360 * uv.x, 180 * uv.y - 90);
  });
  // This comes to 6 by 5 cells, the same facets as the head's own beneath, so a lift of .004 is
  // enough to keep the face in front. Changing the facets of the head calls for another look at
  // `kDegrees`.
  const engine::IVec2 cells = glm::round(Face::kDegrees / Vec2(360, 180) * Vec2(kHeadSides, kHeadRows));
  On(Joint::Head, Fabric::Face).Sheet(cells, [](Vec2 uv) {
    const Vec2 degrees = (uv - .5f) * Face::kDegrees;
    return OnHead(degrees.x, degrees.y, .004f);
  });
}

void Tailor::Torso(const Outfit& outfit) {
  const Vec3 oval(1, 1, kTorsoDepth);
  On(Hips, outfit.legs, kTorsoSides).At({}, {}, oval).Lathe({}, TorsoProfile(kTorso.front().y, kWaist, 0));
  std::vector<Vec2> top = TorsoProfile(kWaist, kTorso.back().y, 0);
  // Two more points below the waist form a hem. At .795 it is .192 wide, about .016 more than the
  // trousers under it, and so hides the seam.
  top.insert(top.begin(), {{.15f, kWaist - .04f}, {.192f, kWaist - .035f}});
  On(Chest, outfit.torso, kTorsoSides).At({}, {}, oval).Lathe({}, top);
  BendAtWaist();
  if (!outfit.tagOnBack) return;
  // Spans 92 degrees round the back, starting on the figure's left, so it reads the right way for
  // someone behind. It bends just as the torso does, or it would sink in when the runner leans.
  On(Chest, Fabric::Tag).Sheet({4, 3}, [](Vec2 uv) {
    return OnTorso(180 + 92 * (uv.x - .5f), kTagY + kTagSize * (uv.y - .5f), .018f);
  });
  BendAtWaist();
}

void Tailor::Arm(const Outfit& outfit, float side) {
  const Joint arm = OnSide(LeftArm, side);
  const std::vector<Vec2> sleeve = {{.052f, .75f},  {.062f, .875f},  {.066f, .94f},   {.069f, 1.005f},
                                    {.079f, 1.13f}, {.074f, 1.185f}, {.046f, 1.228f}, {0, 1.245f}};
  // At the very top, 1.245, this comes to .05 toward the body.
  On(arm, outfit.sleeves).Lathe(Below(arm), sleeve).Reshape([side](engine::Vertex& vertex) {
    // The shoulder slopes into the chest.
    vertex.position.x -= side * .4f * std::max(vertex.position.y - 1.12f, 0.f);
  });
  Bend(arm, Height(1.02f), OnSide(LeftForearm, side), Height(.86f));
  On(OnSide(LeftHand, side), outfit.hands).Ellipsoid(Below(arm) + Height(.7f), {.08f, .088f, .085f});
}

void Tailor::Leg(const Outfit& outfit, float side) {
  const Joint thigh = OnSide(LeftThigh, side);
  On(thigh, outfit.legs)
      .Lathe(Below(thigh), {{.052f, .12f},
                            {.07f, .27f},
                            {.073f, .355f},
                            {.078f, .43f},
                            {.08f, .505f},
                            {.094f, .72f},
                            {.05f, .82f}});
  Bend(thigh, Height(.52f), OnSide(LeftShin, side), Height(.34f));

  // A shoe is two turned shapes drawn out toward the toes, its top leaning back to the ankle.
  const Joint foot = OnSide(LeftFoot, side);
  const Vec3 middle = Below(thigh) + Vec3(0, 0, .05f);
  const Vec3 stretch(1, 1, 1.75f);
  // The sole ends at the radius and height where the shoe begins, so no gap shows between them.
  On(foot, outfit.soles).At(middle, {}, stretch).Lathe({}, {{0, 0}, {.084f, 0}, {.09f, .042f}});
  On(foot, outfit.shoes)
      .At(middle, {}, stretch)
      .Lathe({}, {{.09f, .042f}, {.079f, .105f}, {.052f, .165f}, {0, .175f}})
      .Reshape([](engine::Vertex& vertex) {
        // Takes back the .05 by which the shoe sits forward, so its top is centred over the ankle
        // while the toes stay in front.
        vertex.position.z -= .05f * glm::smoothstep(.06f, .17f, vertex.position.y);
      });
}

Vec3 Tailor::OnHead(float around, float up, float lift) {
  const Vec2 angles = glm::radians(Vec2(around, up));
  // Only the height is squashed. The lift runs along the ray from the middle of the head, and a
  // negative one goes below the surface.
  const Vec3 direction(-std::sin(angles.x) * std::cos(angles.y), std::sin(angles.y) * kHeadSquash,
                       std::cos(angles.x) * std::cos(angles.y));
  return Height(kHeadY) + direction * (kHeadRadius + lift);
}

void Tailor::Cap(const Cloth& cloth, float front, float back, float lift) {
  constexpr int kRows = 6;
  On(Joint::Head, cloth).Sheet({kHeadSides, kRows}, [=](Vec2 uv) {
    // The first row tucks the rim in.
    const float height = engine::InverseLerp(1.f / kRows, 1, uv.y);
    const float around = 360 * uv.x;
    // The ring at the rim has the full lift, and the one before it sinks .01 into the head, which
    // closes the edge. The other rows climb to the top of the head at 90 degrees.
    const float tuck = engine::InverseLerp(1.f / kRows, 0, uv.y);
    return OnHead(around, std::lerp(Tilted(around, front, back), 90.f, height), std::lerp(lift, -.01f, tuck));
  });
}

void Tailor::Headband(const Cloth& cloth, float front, float back, float degreesWide, float lift) {
  On(Joint::Head, cloth).Sheet({kHeadSides, 3}, [=](Vec2 uv) {
    const float around = 360 * uv.x;
    // Of the four rings, at 0, 1/3, 2/3 and 1, the outer two get 0 and lie just inside the head,
    // and the inner two get 1 and stand at full lift.
    const float bulge = std::min(1.f, 1.5f - 3 * std::abs(uv.y - .5f));
    const float up = Tilted(around, front, back) + degreesWide * glm::smoothstep(.1f, .9f, uv.y);
    return OnHead(around, up, std::lerp(-.005f, lift, bulge));
  });
}

void Tailor::Ribbons(const Cloth& cloth) {
  const Vec3 knot = RestPosition(Ribbon);
  On(Joint::Head, cloth, 6).Sphere(knot, .048f);
  for (float side : kSides) {
    // Each ribbon is turned along +Z and then swung round to trail behind, 32 degrees off the
    // middle on its own side.
    On(Ribbon, cloth, 5)
        .At(knot, {0, 180 - 32 * side, 0}, {1, .45f, 1})
        .Lathe({}, {{.015f, 0}, {.034f, .09f}, {.046f, .18f}, {.044f, .27f}, {0, .35f}}, engine::kForward);
    Bend(Ribbon, knot - Vec3(0, 0, .06f), RibbonEnd, knot - Vec3(0, 0, .26f));
  }
}

void Tailor::Band(const Cloth& cloth, float bottom, float top, float lift) {
  std::vector<Vec2> profile = TorsoProfile(bottom, top, lift);
  // A thick band gets one more ring inside the torso to cover its upper edge; a thin one lies
  // close enough without it.
  if (lift > .015f) profile.emplace_back(TorsoRadius(top) - .01f, top + .01f);
  On(Chest, cloth, kTorsoSides).At({}, {}, {1, 1, kTorsoDepth}).Lathe({}, profile);
  BendAtWaist();
}

void Tailor::Belly(const Cloth& cloth) {
  On(Chest, cloth).Sheet({4, 5}, [](Vec2 uv) {
    // Runs from -1 to 1, with rows closer together at the ends, where the oval curves most. With
    // 1.03 in place of 1 the root never meets a negative number, and the tips keep some width,
    // about .17.
    const float height = -std::cos(engine::kPi * uv.y);
    const float width = std::sqrt(1.03f - height * height);
    return OnTorso(88 * (uv.x - .5f) * width, 1.02f + .185f * height, .014f);
  });
  BendAtWaist();
}

void Tailor::Skirt(const Cloth& cloth, float hem, float radius, float opening) {
  const auto surface = [=](Vec2 uv) {
    // 0 at the waist and about .68 at the hem. Times 1.4, that brings the hem to nearly all of the
    // extra radius.
    const float flare = std::sqrt(1 - uv.y * .9f) - std::sqrt(.1f);
    // The opening is centred on the front: one of 40 degrees leaves the cloth to run from 20 to
    // 340.
    const float around = std::lerp(opening / 2, 360 - opening / 2, uv.x);
    const Vec3 waist = OnTorso(around, kWaist - .02f, .018f + (radius - .19f) * flare * 1.4f);
    return Vec3(waist.x, std::lerp(hem, waist.y, uv.y), waist.z);
  };
  TwoSided({kTorsoSides, 2}, surface, cloth, cloth, [this] {
    // Each half goes a little way with its thigh.
    _mesh.Reshape([](engine::Vertex& vertex) {
      // The pull grows from the waist down to .5, and from the middle out to .1 on either side. As
      // it is 0 at x = 0, where the thigh changes, the halves don't tear apart. At most 150 of 255
      // goes to the thigh.
      const float pull = engine::InverseLerp(kWaist, .5f, vertex.position.y) *
                         engine::InverseLerp(0, .1f, std::abs(vertex.position.x));
      vertex.bones = {static_cast<std::uint8_t>(Hips),
                      static_cast<std::uint8_t>(OnSide(LeftThigh, vertex.position.x))};
      vertex.boneBlend = static_cast<std::uint8_t>(150 * pull);
    });
  });
}

void Tailor::Cuffs(const Cloth& cloth) {
  for (float side : kSides) {
    const Joint forearm = OnSide(LeftForearm, side);
    // The last ring is narrower than the sleeve at that height, so the cuff closes against it.
    // Boots end inside the trousers in the same way.
    On(forearm, cloth, 7).Lathe(Below(forearm), {{.062f, .755f}, {.078f, .83f}, {.055f, .84f}});
  }
}

void Tailor::Boots(const Cloth& cloth) {
  for (float side : kSides) {
    const Joint shin = OnSide(LeftShin, side);
    On(shin, cloth).Lathe(Below(shin), {{.064f, .12f}, {.094f, .31f}, {.068f, .32f}});
  }
}

void Tailor::Cape(const Cloth& outside, const Cloth& lining) {
  // Shared by the outside, the lining and the tag, so that they swing as one.
  const auto bend = [this] { Bend(Joint::Cape, Height(.98f), CapeEnd, Height(.66f)); };
  TwoSided({4, 6}, OnCape, outside, lining, bend);
  On(Joint::Cape, Fabric::Tag).Sheet({2, 2}, [](Vec2 uv) {
    return OnCape({.16f + .68f * uv.x, .42f + .44f * uv.y}) - Vec3(0, 0, .022f);
  });
  bend();
  Band(outside, 1.2f, 1.27f, .022f);
}

void Tailor::Pack(const Cloth& cloth, Vec3 size) {
  // The front of the pack stays at z = -.13 whatever its depth; one .2 deep reaches back to -.33.
  const Vec3 centre(0, kTagY, -.13f - size.z / 2);
  On(Chest, cloth).RoundedBox(centre, size, .045f);
  // The tag stays square and shrinks to fit: on a pack .25 wide and .3 high it is .22.
  const float side = std::min({kTagSize, size.x - .03f, size.y - .03f});
  On(Chest, Fabric::Tag).Sheet({1, 1}, [=](Vec2 uv) {
    return centre + Vec3((uv - .5f) * side, -size.z / 2 - .006f);
  });
}

void Tailor::TwoSided(engine::IVec2 cells, const Surface& surface, const Cloth& outside, const Cloth& inside,
                      const std::function<void()>& bend) {
  On(Hips, outside).Sheet(cells, surface);
  bend();
  // The same surface with u reversed, which turns the facets to face the other way. `On` has put
  // this layer on the hips alone, so it needs the bend again, and the same one, or the two layers
  // would part.
  On(Hips, inside).Sheet(cells, [&](Vec2 uv) { return surface({1 - uv.x, uv.y}); });
  bend();
}

}  // namespace content
