/*
 * Checks the runner's figure and effects by themselves, without a race or a course. Skins are made
 * from their templates on new objects, then dressed with trails and tags, or driven through the
 * animator's parameters as a race would drive them. The results are read from what the engine
 * holds: materials, meshes, the current clip, joint heights and particle counts.
 */
#include <set>

#include "content/runner/effects.h"
#include "content/runner/figure/skeleton.h"
#include "content/runner/wardrobe.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "game/race/skin_references.h"
#include "tests/support/engine_test.h"

namespace content {
namespace {

using engine::Animator;
using engine::SceneObject;

class Runner : public EngineTest {
 protected:
  SceneObject& Wear(std::string_view skin) { return NewObject().Instantiate(SkinTemplate(skin)); }
};

TEST_F(Runner, EverySkinHasItsMaterialsInOrderAndIsLightEnoughToDrawElevenTimes) {
  // The set drops duplicates, so each list has to hold 19 different ids.
  for (const auto& ids : {SkinIds(), TrailIds(), TagIds()})
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 19u);
  for (std::string_view id : SkinIds()) {
    SCOPED_TRACE(id);
    const auto renderer = Wear(id).Require<game::SkinReferences>().GetSkinnedMeshRenderer();
    std::vector<std::string> names;
    for (const auto& material : renderer->materials) names.push_back(material->name);
    // The order matters because code picks materials by position: a tag goes on the last one.
    EXPECT_THAT(names, testing::ElementsAre("BC1", "BC2", "Trim", "Face", "Tag"));

    const auto& parts = renderer->mesh->data().subMeshes;
    ASSERT_EQ(parts.size(), names.size());
    EXPECT_THAT(parts, testing::Each(testing::Not(testing::IsEmpty())));
    std::size_t corners = 0;
    for (const auto& part : parts) corners += part.size();
    // Three corners make a triangle, so eleven runners come to at most 24,200 triangles.
    EXPECT_LE(corners / 3, 2200u);
  }
}

TEST_F(Runner, ANewTrailReplacesTheOldAndATagIsPrintedOnOneRunnerOnly) {
  SceneObject& skin = Wear(SkinIds().front());
  auto& references = skin.Require<game::SkinReferences>();
  // Puts on every trail in turn without taking one off. If an old one stayed, there would be more
  // than the two renderers of the last pair, one for each hand.
  for (std::string_view id : TrailIds()) references.EquipTrail(TrailTemplate(id));
  EXPECT_EQ(skin.GetAllInChildren<engine::TrailRenderer>().size(), 2u);
  EXPECT_EQ(references.GetCurrentLeftBracelet()->parent()->name(), "LeftHand");
  EXPECT_EQ(references.GetCurrentRightBracelet()->name(), TrailIds().back());

  // Taken before the tag is put on. Another runner in the same skin would still use this material,
  // so the tag's picture must go on a separate one.
  const auto shared = references.GetSkinnedMeshRenderer()->materials.back();
  const auto tag = TagPicture(TagIds().back());
  references.EquipTag(*tag);
  EXPECT_EQ(references.GetSkinnedMeshRenderer()->materials.back()->GetTexture("_MainTex"), tag->texture);
  EXPECT_NE(shared->GetTexture("_MainTex"), tag->texture);
}

TEST_F(Runner, MovesFollowTheFlagsAsTheRaceSetsAndLeavesThem) {
  struct Step {
    std::vector<std::pair<const char*, float>> parameters;
    double seconds;
    const char* clip;
  };
  // Parameters keep their values from step to step, so a step lists only what changes. The empty
  // fourth step shows that a slide ends by itself: Move is still 1, so the sprint returns. Climb
  // likewise wins over a wall run whose flag is still set.
  const Step steps[] = {
      {{}, .1, "Idle"},
      {{{"Move", .35f}}, .2, "Jog"},
      {{{"Jump Over Float", 0}, {"Jump Over", 1}, {"Move", 1}}, .2, "Slide"},
      {{}, .8, "Sprint"},
      {{{"Jump Float", 4}, {"On Air", 1}}, .2, "Front Flip"},
      {{{"Wall Run R", 1}}, .5, "Wall Run R"},
      {{{"Climb", 1}, {"On Air", 0}}, .5, "Climb"},
      {{{"Climb", 0}}, .2, "Pull Up"},
      {{{"Wall Run R", 0}}, .5, "Sprint"},
      {{{"Zipline", 1}}, .5, "Zipline"},
      {{{"Zipline", 0}}, .04, "Front Flip"},
      {{{"On Air", 1}, {"Falling Float", -1}}, 1, "Fall"},
      {{{"On Air", 0}}, .05, "Land"},
      {{{"Victory", 1}, {"On Air", 1}}, 2, "Victory"},
      {{{"Defeat", 1}}, 2, "Defeat"},
  };
  auto& animator = Wear(SkinIds().front()).Require<Animator>();
  for (const auto& [parameters, seconds, clip] : steps) {
    for (const auto& [name, value] : parameters) animator.SetFloat(name, value);
    RunSeconds(seconds);
    // Stops at the first wrong clip, since every later step builds on the state that this one
    // leaves.
    ASSERT_EQ(animator.CurrentClips().front().clip->name(), clip);
  }
}

TEST_F(Runner, ASlideDucksAndEveryVaultClearsItsObstacle) {
  SceneObject& skin = Wear(SkinIds().front());
  auto& animator = skin.Require<Animator>();
  animator.cosmetic = false;
  // With the speed at 0 the clip stays at the half-way point that Play asks for, where the body is
  // over or under the obstacle.
  animator.speed = 0;
  const auto heightOf = [&](Joint joint) {
    // Joints are measured from the figure's origin, so its height is added to get the height above
    // the ground.
    return skin.FindChild(PathOf(joint))->transform().position().y + kOriginHeight;
  };
  for (float vault = 0; vault <= 6; ++vault) {
    animator.SetFloat("Jump Over Float", vault);
    animator.Play("Vault", 0, .5f);
    RunFrames();
    for (Joint joint : {Joint::Hips, Joint::Head, Joint::LeftFoot, Joint::RightFoot}) {
      // Vault 0 is the slide, where all four joints stay between 0 and .5. The others, 1 to 6,
      // must keep them between 1 and 3.
      EXPECT_GT(heightOf(joint), vault == 0 ? 0 : 1) << vault;
      EXPECT_LT(heightOf(joint), vault == 0 ? .5f : 3) << vault;
    }
  }
}

TEST_F(Runner, RaisesDustOnlyWhileItMoves) {
  host().window = {32, 32};
  host().drawFrames = true;
  NewObject().Add<engine::Camera>();
  SceneObject& runner = NewObject();
  const auto dust = AddRunnerEffects(runner, false).at(3);
  // The system plays from here on, so the zero after five frames comes from standing still and not
  // from being switched off.
  dust->Play();
  RunFrames(5);
  EXPECT_EQ(dust->particleCount(), 0);
  // One unit further in each frame, which is movement enough to raise particles.
  for (float z : {1.f, 2.f, 3.f}) {
    runner.transform().SetPosition({0, 0, z});
    RunFrames();
  }
  EXPECT_GT(dust->particleCount(), 0);
}

}  // namespace
}  // namespace content
