#pragma once

#include <functional>
#include <optional>

#include "content/runner/figure/skeleton.h"
#include "engine/render/builders/mesh_builder.h"

namespace content {

/// The sub-meshes of a skin, in the order of its materials.
enum class Fabric { Main, Second, Trim, Face, Tag };

/// A part of a skin is either in one of the two colours that bots have replaced, or in a colour of its own.
struct Cloth {
  Cloth(Fabric fabric) : fabric(fabric) {}
  Cloth(engine::Color color) : fabric(Fabric::Trim), color(color) {}

  Fabric fabric;
  engine::Color color = engine::kWhite;
};

struct Outfit {
  /// Absent for a skin that models a head and a face of its own.
  std::optional<Cloth> head = Fabric::Main;
  Cloth torso = Fabric::Main;
  Cloth sleeves = Fabric::Main;
  Cloth hands = engine::kWhite;
  Cloth legs = Fabric::Second;
  Cloth shoes = engine::kWhite;
  Cloth soles = Fabric::Main;
  /// False for a skin whose pack or cape carries the tag.
  bool tagOnBack = true;
};

/// Models a skin over the skeleton at rest: the body that all skins share, and what is cut to fit it.
class Tailor {
 public:
  using Surface = std::function<engine::Vec3(engine::Vec2)>;

  static constexpr float kHeadY = 1.49f;
  static constexpr float kHeadRadius = .27f;

  explicit Tailor(engine::MeshBuilder& mesh) : _mesh(mesh) {}

  /// The builder, set for shapes of that cloth that follow `joint`.
  engine::MeshBuilder& On(Joint joint, const Cloth& cloth, int sides = 8);
  /// Has the last shape pass from one joint to the other between two points.
  void Bend(Joint from, engine::Vec3 start, Joint to, engine::Vec3 end);

  void Body(const Outfit& outfit);

  /// A point `lift` above the head, by degrees round from the nose to the left and up from the ears.
  static engine::Vec3 OnHead(float around, float up, float lift = 0);
  /// Hair, a hat's crown or a helmet: covers the head down to these degrees, before and behind.
  void Cap(const Cloth& cloth, float front, float back, float lift = .02f);
  /// A strip round the head, whose lower edge lies at these degrees.
  void Headband(const Cloth& cloth, float front, float back, float degreesWide, float lift = .02f);
  /// Two ends of cloth that stream from the back of the head.
  void Ribbons(const Cloth& cloth);

  /// A belt, stripe or collar between two heights.
  void Band(const Cloth& cloth, float bottom, float top, float lift = .012f);
  void Belly(const Cloth& cloth);
  /// Flares from the waist; it leaves `opening` degrees free at the front.
  void Skirt(const Cloth& cloth, float hem, float radius, float opening = 0);
  void Cuffs(const Cloth& cloth);
  void Boots(const Cloth& cloth);
  /// From the shoulders to the knees, with the tag on it.
  void Cape(const Cloth& outside, const Cloth& lining);
  /// A box on the back, with the tag on it.
  void Pack(const Cloth& cloth, engine::Vec3 size);
  /// Has the last shape wag.
  void Wag();

 private:
  void Head(const Cloth& cloth);
  void Torso(const Outfit& outfit);
  void Arm(const Outfit& outfit, float side);
  void Leg(const Outfit& outfit, float side);
  void BendAtWaist();
  /// Seen from both sides.
  void TwoSided(engine::IVec2 cells, const Surface& surface, const Cloth& outside, const Cloth& inside,
                const std::function<void()>& bend);

  engine::MeshBuilder& _mesh;
};

}  // namespace content
