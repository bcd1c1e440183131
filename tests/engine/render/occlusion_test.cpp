/*
 * Checks that a mask filled with walls reports bounds as hidden only when they are wholly covered
 * or outside the picture. Each test takes a fresh mask from the fixture's camera, adds what should
 * hide, then asks MayShow about bounds placed around it.
 */
#include "engine/render/occlusion.h"

#include "engine/render/builders/mesh_builder.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

/// A camera ten units behind the origin looking up Z, in a picture of 96 by 128; at the origin a unit is
/// eleven pixels.
class Occlusion : public EngineTest {
 protected:
  Occlusion() {
    host().window = {96, 128};
    camera.transform().SetPosition({0, 0, -10});
  }

  OcclusionMask Mask() const {
    return OcclusionMask(camera.projectionMatrix() * camera.viewMatrix(), camera.pixelSize());
  }

  /// A box of that size, standing in for any mesh.
  static void AddBox(OcclusionMask& mask, Vec3 centre, Vec3 size, bool twoSided = false) {
    mask.Add(Box().data(), 0, Compose(centre, kNoRotation, size), twoSided);
  }
  // Built on the first call and shared from then on. Its sides are one unit long, so the size
  // given to AddBox is the full size in world units.
  static const Mesh& Box() {
    static const auto box = ModelMesh("box", [](MeshBuilder& mesh) { mesh.Box({}, Vec3(1)); });
    return *box;
  }

  Camera& camera = NewObject("Camera").Add<Camera>();
};

TEST_F(Occlusion, ABoxIsHiddenOnlyWhenItLiesWhollyBehindWhatWasAdded) {
  struct Case {
    const char* name;
    Vec3 centre;
    bool shows;
  };
  // Behind a wall four units wide at the origin; at z = 5 its shadow is six units wide.
  const Case kCases[] = {
      {"behind its middle", {0, 0, 5}, false},
      {"far behind it", {0, 0, 200}, false},
      {"behind it, its edge past the wall's", {2.8f, 0, 5}, true},
      {"behind it and above", {0, 3.6f, 5}, true},
      {"before it", {0, 0, -3}, true},
      {"through it", {0, 0, 0.4f}, true},
      {"around the eye", {0, 0, -10}, true},
      {"out of the picture", {0, 40, 5}, false},
  };
  OcclusionMask mask = Mask();
  AddBox(mask, {0, 0, 0}, {4, 4, 0.2f});
  // Bounds take half sizes: the box at 2.8 reaches 3.3, past the shadow's edge at 3, and the one
  // at 3.6 starts at 3.1, wholly above it.
  for (const Case& box : kCases) EXPECT_EQ(mask.MayShow({box.centre, Vec3(0.5f)}), box.shows) << box.name;
}

TEST_F(Occlusion, WallsThatMeetHideWhatIsBehindTheSeamButNotWhatIsBehindAGap) {
  const Bounds behindTheMiddle{{0, 0, 5}, {0.05f, 0.5f, 0.5f}};
  for (const auto& [gap, shows] : {std::pair{0.f, false}, {0.3f, true}}) {
    OcclusionMask mask = Mask();
    // The walls stand at different depths, but with no gap both inner edges lie at x = 0, straight
    // ahead of the eye, so they meet in the picture. A gap of 0.3 is about three pixels there.
    AddBox(mask, {-1 - gap / 2, 0, 0}, {2, 4, 0.2f});
    AddBox(mask, {1 + gap / 2, 0, 0.5f}, {2, 4, 0.2f});
    EXPECT_EQ(mask.MayShow(behindTheMiddle), shows) << "a gap of " << gap;
  }
}

TEST_F(Occlusion, OnlyTheFacesThatShowHideUnlessBothSidesDo) {
  const Bounds behind{{0, 0, 5}, Vec3(0.5f)};
  const auto wall =
      ModelMesh([](MeshBuilder& mesh) { mesh.Quad({-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}); });
  const auto hides = [&](Quat turn, Vec3 scale, bool twoSided) {
    OcclusionMask mask = Mask();
    mask.Add(wall->data(), 0, Compose({}, turn, scale), twoSided);
    return !mask.MayShow(behind);
  };
  // The quad is symmetric, so a half turn keeps its outline and swaps only the side the eye sees.
  const Quat turned = AngleAxis(180, kUp);
  // Exactly one of the two turns may hide. Which one depends on the winding, so it is found out
  // here rather than assumed.
  ASSERT_NE(hides(kNoRotation, Vec3(1), false), hides(turned, Vec3(1), false));
  const bool frontIsToTheEye = hides(kNoRotation, Vec3(1), false);
  const Quat away = frontIsToTheEye ? turned : kNoRotation, toward = frontIsToTheEye ? kNoRotation : turned;
  EXPECT_TRUE(hides(toward, Vec3(1), false));
  EXPECT_FALSE(hides(away, Vec3(1), false));
  EXPECT_TRUE(hides(away, Vec3(1), true));
  // A negative scale reverses the winding, yet the side towards the eye must still count as the
  // front.
  EXPECT_TRUE(hides(toward, {-1, 1, 1}, false)) << "mirrored";
}

TEST_F(Occlusion, TheRowsUnderTheFloorsHideWhatLiesWhollyInThem) {
  OcclusionMask mask = Mask();
  mask.CoverBelow(0.5f);
  EXPECT_FALSE(mask.MayShow({{0, -3, 0}, Vec3(0.5f)}));
  // The lower half of the picture is covered, up to y = 0. This box spans -0.8 to 0.2, so its top
  // shows.
  EXPECT_TRUE(mask.MayShow({{0, -0.3f, 0}, Vec3(0.5f)}));
  EXPECT_TRUE(mask.MayShow({{0, 3, 0}, Vec3(0.5f)}));
}

}  // namespace
}  // namespace engine
