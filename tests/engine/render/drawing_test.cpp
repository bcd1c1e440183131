#include "engine/core/time.h"
#include "engine/host/surface.h"
#include "engine/render/builders/mesh_builder.h"
#include "engine/render/builders/picture.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/fog.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/device.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/sky.h"
#include "engine/storage/files.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(Shows, expected, "") {
  *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a;
  const Color off = arg - expected;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f;
}

/// A camera ten units behind the origin, over a black background.
class Drawing : public EngineTest {
 protected:
  Drawing() {
    host().window = {96, 128};
    camera.transform().SetPosition({0, 0, -10});
  }

  MeshRenderer& AddBox(Vec3 position, Vec3 size, std::shared_ptr<Material> material) {
    SceneObject& object = NewObject();
    object.transform().SetPosition(position).SetLocalScale(size);
    return object.Add<MeshRenderer>(ModelMesh("box", [](MeshBuilder& mesh) { mesh.Box({}, Vec3(1)); }),
                                    material);
  }
  static std::shared_ptr<Material> Flat(Color color) { return Material::Unlit("Flat", color, Blend::Opaque); }

  static int PixelsThatDiffer(const Bitmap& one, const Bitmap& other) {
    int differ = 0;
    for (int y = 0; y < one.size().y; ++y) {
      for (int x = 0; x < one.size().x; ++x) {
        const Color off = one.Get({x, y}) - other.Get({x, y});
        differ += std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) > 0.01f;
      }
    }
    return differ;
  }

  Color SeenAt(Vec3 point) { return TakePicture().Get(IVec2(camera.WorldToScreen(point))); }

  Camera& camera = NewObject("Camera").Add<Camera>();
};

TEST_F(Drawing, TheSunLightsAFaceUnlessSomethingIsInItsWay) {
  Light& sun = NewObject().Add<Light>();
  sun.colors = {.sun = {0.5f, 0.5f, 0.5f}, .sky = {0.25f, 0.25f, 0.25f}, .ground = kBlack};
  sun.transform().SetRotation(FromEuler({90, 0, 0}));
  camera.transform().SetPosition({0, 6, -10}).LookAt({});
  AddBox({0, -0.5f, 0}, {20, 1, 20}, Material::Plain()).receivesShadows = true;
  AddBox({2, 4, 0}, {2, 0.2f, 2}, Material::Plain()).castsShadows = true;

  EXPECT_THAT(SeenAt({-2, 0, 0}), Shows(kWhite.Shaded(0.75f)));
  EXPECT_THAT(SeenAt({2, 0, 0}), Shows(kWhite.Shaded(0.25f)));
  sun.shadows = false;
  EXPECT_THAT(SeenAt({2, 0, 0}), Shows(kWhite.Shaded(0.75f)));
  // Long enough for the shadow map to be let go.
  RunFrames(400);
  sun.shadows = true;
  EXPECT_THAT(SeenAt({2, 0, 0}), Shows(kWhite.Shaded(0.25f)));
}

TEST_F(Drawing, EachFaceIsLitByTheWayThatItFaces) {
  // The sun shines along the view, onto whichever face of the box is turned to the camera.
  Light& sun = NewObject().Add<Light>();
  sun.colors = {.sun = {0.5f, 0.5f, 0.5f}, .sky = {0.25f, 0.25f, 0.25f}, .ground = kBlack};
  sun.shadows = false;
  MeshRenderer& box = AddBox({}, Vec3(2), Material::Plain());
  for (const Vec3& turn : {Vec3(0), Vec3(0, 90, 0), Vec3(0, -90, 0), Vec3(0, 180, 0), Vec3(90, 0, 0),
                           Vec3(-90, 0, 0), Vec3(0, 45, 0)}) {
    SCOPED_TRACE(turn.x + turn.y);
    box.transform().SetRotation(FromEuler(turn));
    // Lit in full by the sun, and by half the sky.
    const float lit = turn.y == 45 ? 0.125f + 0.5f * (0.95f * std::sqrt(0.5f) + 0.12f) : 0.625f;
    EXPECT_THAT(SeenAt({0.4f, 0.3f, -1}), Shows(kWhite.Shaded(lit)));
  }
}

TEST_F(Drawing, AMirroredObjectStillShowsItsOutside) {
  const auto mesh = ModelMesh([](MeshBuilder& m) {
    m.Glow(1).Paint(kRed).Box({1, 0, 0}, Vec3(1)).Reshape([](Vertex& vertex) {
      if (vertex.normal.z > -0.5f) vertex.color = Pixel::From(kGreen);
    });
  });
  NewObject().Add<MeshRenderer>(mesh);
  NewObject().Add<MeshRenderer>(mesh).transform().SetLocalScale({-2, 1, 1});

  EXPECT_THAT(SeenAt({1, 0, -0.5f}), Shows(kRed));
  EXPECT_THAT(SeenAt({-2.5f, 0, -0.5f}), Shows(kRed));
  EXPECT_GT(camera.WorldToViewport({1, 0, 0}).x, 0.5f);
}

TEST_F(Drawing, InstancesKeepTheirTintAndBlendedOnesLieOverWhatIsBehind) {
  const auto glass = Material::Unlit("Glass", kWhite.WithAlpha(0.5f));
  glass->doubleSided = false;
  AddBox({0, 0, 0}, Vec3(1), glass).tint = kRed;
  AddBox({0, 0, 2}, Vec3(1), glass).tint = kGreen;
  AddBox({0, 0, 4}, Vec3(1), Flat(kBlue));
  EXPECT_THAT(SeenAt({}), Shows(Color{0.5f, 0.25f, 0.25f}));
}

TEST_F(Drawing, FogHidesWhatIsFarOrLowAndTheSkyFillsTheRest) {
  Fog::Current() = {.enabled = true, .color = kGreen, .start = 20, .end = 40};
  auto& sea = NewObject().Add<HeightFog>();
  sea.transform().SetPosition({0, -3, 0});
  sea.depth = 1;
  sea.material().SetColor(kBlue);
  NewObject().Add<Sky>().material().SetColor("_Color2", kRed).SetFloat("_Intensity", 10);
  AddBox({-2, 0, 0}, {1, 10, 1}, Material::Lit("Black", kBlack));
  AddBox({5, 0, 40}, Vec3(4), Material::Lit("Black", kBlack));

  EXPECT_THAT(SeenAt({-2, 0, 0}), Shows(kBlack));
  EXPECT_THAT(SeenAt({-2, -4, 0}), Shows(kBlue));
  EXPECT_THAT(SeenAt({5, 0, 40}), Shows(kGreen));
  EXPECT_THAT(SeenAt({0, 4, 0}), Shows(kRed));
  Fog::Current().enabled = false;
  EXPECT_THAT(SeenAt({5, 0, 40}), Shows(kBlack));
  EXPECT_THAT(SeenAt({-2, -4, 0}), Shows(kBlack));
}

// The sky is coloured at the corners of a grid: a cell out of place would show as a step, and one left out
// as what was drawn before.
TEST_F(Drawing, TheSkyIsWholeAndChangesSmoothly) {
  host().window = {180, 320};
  Material& sky = NewObject().Add<Sky>().material();
  sky.SetColor("_Color2", kBlue).SetFloat("_Intensity", 1.4f).SetFloat("_Exponent", 1.5f);
  sky.SetFloat("_Vividness", 2.2f);

  // Up, down over the horizon, and rolled.
  for (const Vec3& angles : {Vec3(-20, 0, 0), Vec3(30, 0, 0), Vec3(5, 40, 35)}) {
    camera.clear = Camera::Clear::SolidColor;
    TakePicture();
    camera.clear = Camera::Clear::Sky;
    camera.transform().SetRotation(FromEuler(angles));
    const Bitmap picture = TakePicture();
    float steepest = 0, darkest = 1;
    for (int y = 0; y + 1 < picture.size().y; ++y) {
      for (int x = 0; x + 1 < picture.size().x; ++x) {
        const Color here = picture.Get({x, y});
        for (const Color& next : {picture.Get({x + 1, y}), picture.Get({x, y + 1})}) {
          const Color off = next - here;
          steepest = std::max({steepest, std::abs(off.r), std::abs(off.g), std::abs(off.b)});
        }
        darkest = std::min(darkest, here.r + here.g + here.b);
      }
    }
    EXPECT_LT(steepest, 0.02f) << angles.x << ", " << angles.y << ", " << angles.z;
    EXPECT_GT(darkest, 0.5f) << angles.x << ", " << angles.y << ", " << angles.z;
  }
}

TEST_F(Drawing, LeavingOutTheBackdropUnderAFloorChangesNoPixel) {
  NewObject().Add<Sky>();
  AddBox({0, -20, 40}, {60, 50, 1}, Flat(kRed)).role = Renderer::Role::Backdrop;
  auto& floor = NewObject().Add<MeshRenderer>(
      ModelMesh([](MeshBuilder& mesh) { mesh.Quad({-5, 0, -20}, {-5, 0, 10}, {5, 0, 10}, {5, 0, -20}); }),
      Flat(kGreen));

  // Over the middle, the side and the far end, rolled, and from underneath.
  const std::pair<Vec3, float> poses[] = {
      {{0, 3, -10}, 0}, {{4, 3, -10}, 0}, {{0, 3, 6}, 0}, {{0, 3, -10}, 25}, {{0, -3, -10}, 0}};
  for (const auto& [eye, roll] : poses) {
    camera.transform().SetPosition(eye).SetRotation(FromEuler({15, 0, roll}));
    floor.role = Renderer::Role::Floor;
    const Bitmap spared = TakePicture();
    floor.role = Renderer::Role::Plain;
    EXPECT_TRUE(std::ranges::equal(spared.pixels(), TakePicture().pixels()))
        << eye.x << ", " << eye.y << ", " << eye.z;
  }
}

// A pixel on the edge of a tower is left out when its middle is covered, though some of its samples may not
// be.
TEST_F(Drawing, LeavingOutTheBackdropThatTheBackdropHidesChangesOnlyTheEdgesOfAFewPixels) {
  NewObject().Add<Sky>();
  NewObject().Add<Light>().transform().SetRotation(FromEuler({50, 40, 0}));
  // Rows of towers down both sides of a street, some mirrored, one of glass and one with two sides.
  RandomGenerator random(7);
  std::vector<MeshRenderer*> towers;
  for (int i = 0; i < 80; ++i) {
    const float side = i % 2 == 0 ? 1 : -1;
    const float height = random.Between(6, 24);
    auto material = i % 7 == 3 ? Material::Unlit("Glass", kBlue.WithAlpha(0.5f)) : Material::Plain();
    material->doubleSided = i % 11 == 5;
    MeshRenderer& tower = AddBox({side * random.Between(4, 30), height / 2 - 3, random.Between(0, 90)},
                                 {random.Between(2, 5), height, random.Between(2, 5)}, material);
    if (i % 5 == 2) tower.transform().SetLocalScale(tower.transform().localScale() * Vec3(-1, 1, 1));
    towers.push_back(&tower);
  }

  // Down the street, across it, from above and rolled.
  const std::pair<Vec3, Vec3> poses[] = {{{0, 1, -10}, {8, 0, 0}},
                                         {{0, 1, 30}, {0, 70, 0}},
                                         {{-2, 30, -10}, {45, 10, 0}},
                                         {{1, 2, 5}, {5, 20, 30}}};
  for (const auto& [eye, turn] : poses) {
    camera.transform().SetPosition(eye).SetRotation(FromEuler(turn));
    for (MeshRenderer* tower : towers) tower->role = Renderer::Role::Backdrop;
    const Bitmap spared = TakePicture();
    for (MeshRenderer* tower : towers) tower->role = Renderer::Role::Plain;
    EXPECT_LE(PixelsThatDiffer(spared, TakePicture()), 12) << eye.x << ", " << eye.y << ", " << eye.z;
  }
}

TEST_F(Drawing, ASkinFollowsItsBonesInEachOfItsMaterials) {
  SceneObject& figure = NewObject();
  SceneObject& hip = figure.AddChild("Hip");
  SceneObject& hand = hip.AddChild("Hand", {2, 0, 0});
  auto& skin = figure.Add<SkinnedMeshRenderer>(
      ModelMesh([](MeshBuilder& mesh) { mesh.Box({}, Vec3(1)).Bone(1).SubMesh(1).Box({2, 0, 0}, Vec3(1)); }));
  skin.materials = {Flat(kRed), Flat(kGreen)};
  skin.SetBones({hip, hand});
  hip.transform().SetLocalRotation(FromEuler({0, 0, 90}));

  EXPECT_THAT(SeenAt({}), Shows(kRed));
  EXPECT_THAT(SeenAt({0, 2, 0}), Shows(kGreen));
  EXPECT_THAT(SeenAt({2, 0, 0}), Shows(kBlack));
}

// Indices are sent in 16 bits where they all fit; past that, a sub-mesh must still find its own vertices.
TEST_F(Drawing, EachMaterialDrawsItsOwnTrianglesWhateverTheNumberOfVertices) {
  for (const std::size_t unused : {std::size_t{0}, std::size_t{70'000}}) {
    MeshData data;
    const auto square = [&data](Vec3 centre) {
      const auto first = static_cast<std::uint32_t>(data.vertices.size());
      for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        data.vertices.push_back({.position = centre + Vec3(corner, 0)});
      data.subMeshes.push_back({first, first + 1, first + 2, first, first + 2, first + 3});
    };
    square({-2, 0, 0});
    data.vertices.resize(data.vertices.size() + unused);
    square({2, 0, 0});
    SceneObject& object = NewObject();
    auto& renderer = object.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(data)));
    renderer.materials = {Flat(kRed), Flat(kGreen)};
    for (const auto& material : renderer.materials) material->doubleSided = true;

    SCOPED_TRACE(unused);
    EXPECT_THAT(SeenAt({-2, 0, 0}), Shows(kRed));
    EXPECT_THAT(SeenAt({2, 0, 0}), Shows(kGreen));
    EXPECT_THAT(SeenAt({0, 0, 0}), Shows(kBlack));
    object.DestroyNow();
  }
}

TEST_F(Drawing, AFigureSmallInTheViewHasItsCoarserMeshAndKeepsNoVerticesOfItsOwn) {
  int modelled = 0;
  auto& skin = NewObject().Add<SkinnedMeshRenderer>(ModelMesh([&](MeshBuilder& mesh) {
    ++modelled;
    mesh.Sphere({}, 1);
  }));
  const auto meshSubmittedAt = [&](float distance) {
    skin.transform().SetPosition({0, 0, distance - 10});
    DrawList list({.view = camera.viewMatrix(), .projection = camera.projectionMatrix()});
    skin.Submit(list);
    return list.items().at(0).mesh;
  };
  EXPECT_EQ(meshSubmittedAt(50), &skin.mesh->Coarser());
  EXPECT_EQ(modelled, 2) << "once to be measured, and once coarser";
  Mesh::LetGoOfThoseOnlyMeasured();
  EXPECT_FALSE(skin.mesh->data().vertices.empty());
  EXPECT_EQ(modelled, 2) << "not in the frame that measured it";

  RunFrames();
  Mesh::LetGoOfThoseOnlyMeasured();
  EXPECT_EQ(meshSubmittedAt(50), &skin.mesh->Coarser());
  EXPECT_EQ(skin.mesh->subMeshCount(), 1U);
  EXPECT_GT(skin.mesh->IndexCount(0) / 3, Mesh::kFewFaces);
  EXPECT_EQ(modelled, 2) << "its bounds and counts are kept";
  EXPECT_EQ(meshSubmittedAt(5), skin.mesh.get());
  EXPECT_FALSE(skin.mesh->data().vertices.empty());
  EXPECT_EQ(modelled, 3);
}

TEST_F(Drawing, MeshesNotDrawnForAWhileGoAndAreModelledAgainWhenDrawn) {
  host().drawFrames = true;
  int balls = 0, boxes = 0;
  const auto ball = ModelMesh([&](MeshBuilder& mesh) {
    ++balls;
    mesh.Sphere({}, 1);
  });
  const auto box = ModelMesh([&](MeshBuilder& mesh) {
    ++boxes;
    mesh.Box({3, 0, 0}, Vec3(1));
  });
  auto& shown = NewObject().Add<MeshRenderer>(ball, Flat(kGreen));
  NewObject().Add<MeshRenderer>(box, Flat(kBlue));
  EXPECT_THAT(SeenAt({}), Shows(kGreen));
  shown.object().SetActive(false);
  RunFrames(2);
  EXPECT_TRUE(Mesh::LetGoOfThoseNotDrawnSince(Time::frame()));
  EXPECT_FALSE(Mesh::LetGoOfThoseNotDrawnSince(Time::frame())) << "gone already";

  shown.object().SetActive(true);
  EXPECT_THAT(SeenAt({}), Shows(kGreen));
  EXPECT_THAT(SeenAt({3, 0, 0}), Shows(kBlue));
  EXPECT_EQ(balls, 2);
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(Mesh::LetGoOfThoseNotDrawnSince(Time::frame())) << "drawn in this frame";

  // One that was changed, and so lost its recipe, leaves no trace once it is gone.
  ModelMesh([](MeshBuilder& mesh) { mesh.Sphere({}, 1); })->Edit();
  RunFrames();
  EXPECT_FALSE(Mesh::LetGoOfThoseNotDrawnSince(Time::frame()));
}

TEST_F(Drawing, AMeshMeasuredAndDrawnInOneFrameIsModelledOnce) {
  host().drawFrames = true;
  int modelled = 0;
  const auto ball = ModelMesh([&](MeshBuilder& mesh) {
    ++modelled;
    mesh.Sphere({}, 1);
  });
  NewObject().Add<MeshRenderer>(ball, Flat(kGreen));
  EXPECT_THAT(SeenAt({}), Shows(kGreen));
  RunFrames(2);
  EXPECT_THAT(SeenAt({}), Shows(kGreen));
  EXPECT_EQ(modelled, 1);
}

TEST_F(Drawing, ACameraRendersItsOwnLayersOnDemandOverAClearBackground) {
  AddBox({0, 1, 0}, Vec3(2), Material::Unlit("Veil", kRed.WithAlpha(0.3f))).object().SetLayer(5);
  AddBox({0, -1, 0}, Vec3(2), Flat(kGreen));
  camera.cullingMask = MaskOf(5);
  camera.orthographic = true;
  camera.orthographicSize = 2;
  camera.backgroundColor = kWhite.WithAlpha(0);
  camera.target = RenderTexture::Borrow({16, 16});
  camera.Render();
  EXPECT_THAT(camera.target->bitmap().Get({8, 12}), Shows(kClear)) << "nothing is drawn without drawing";

  host().drawFrames = true;
  camera.Render();
  EXPECT_THAT(camera.target->bitmap().Get({8, 12}), Shows(kRed.WithAlpha(0.51f)))
      << "both faces, straight alpha";
  EXPECT_THAT(camera.target->bitmap().Get({8, 4}), Shows(kClear));

  const RenderTexture* lent = camera.target.get();
  RenderTexture::GiveBack(camera.target);
  EXPECT_NE(RenderTexture::Borrow({16, 16}).get(), lent) << "the camera still holds it";
  camera.target = nullptr;
  auto again = RenderTexture::Borrow({16, 16});
  EXPECT_EQ(again.get(), lent);
  EXPECT_THAT(again->bitmap().Get({8, 12}), Shows(kClear));

  // One that nobody borrows for some seconds is let go.
  const std::weak_ptr<RenderTexture> spare = again;
  RenderTexture::GiveBack(std::move(again));
  RunFrames(100);
  EXPECT_FALSE(spare.expired());
  RunFrames(300);
  EXPECT_TRUE(spare.expired());

  // Or at once, for a screen that has closed.
  const std::weak_ptr<RenderTexture> held = camera.target = RenderTexture::Borrow({16, 16});
  const std::weak_ptr<RenderTexture> given = again = RenderTexture::Borrow({16, 16});
  RenderTexture::GiveBack(camera.target);
  RenderTexture::GiveBack(std::move(again));
  RenderTexture::LetGoOfSpares();
  EXPECT_TRUE(given.expired());
  EXPECT_FALSE(held.expired());
}

TEST_F(Drawing, EdgesAreSmoothedAndWhatLiesOffThemIsKeptExactly) {
  host().drawFrames = true;
  AddBox({}, Vec3(2.5f, 2.5f, 1), Flat(kWhite)).transform().SetRotation(glm::angleAxis(0.3f, Vec3(0, 0, 1)));
  camera.orthographic = true;
  camera.orthographicSize = 2;
  camera.target = RenderTexture::Borrow({64, 64});
  // On the window's opaque ground, and on nothing, as a figure is filmed for a screen.
  for (const Color ground : {kBlack, kClear}) {
    camera.backgroundColor = ground;
    camera.Render();
    const Bitmap& picture = camera.target->bitmap();
    EXPECT_EQ(picture.Get({32, 32}), kWhite);
    EXPECT_EQ(picture.Get({1, 1}), ground);
    int between = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const Color seen = picture.Get({x, y});
        between += seen != kWhite && seen != ground;
      }
    }
    // The square's edges are some 200 pixels long, and most of the pixels that they cross are part covered.
    EXPECT_GT(between, 100) << ground.a;
  }
}

// Pictures of every size share one depth buffer, as large as the largest, and a target that some seconds
// leave unused is let go.
TEST_F(Drawing, AFigureFilmedForAScreenIsTheSameWhateverWasDrawnBeforeIt) {
  host().drawFrames = true;
  AddBox({}, Vec3(2.5f, 2.5f, 1), Flat(kRed)).transform().SetRotation(glm::angleAxis(0.3f, Vec3(0, 0, 1)));
  // Only the window sees it, nearer than the box: a depth left over from the window would hide the box.
  AddBox({0, 0, -5}, Vec3(1), Flat(kBlue)).object().SetLayer(5);
  Camera& studio = NewObject("Studio").Add<Camera>();
  studio.transform().SetPosition({0, 0, -10});
  studio.orthographic = true;
  studio.orthographicSize = 2;
  studio.backgroundColor = kClear;
  studio.cullingMask = ~MaskOf(5);
  const auto film = [&](IVec2 size) {
    studio.target = RenderTexture::Borrow(size);
    studio.Render();
    return studio.target->bitmap();
  };
  const Bitmap alone = film({40, 24});
  EXPECT_THAT(alone.Get({20, 12}), Shows(kRed));
  EXPECT_THAT(alone.Get({0, 0}), Shows(kClear));

  const auto filmedAgain = [&](const char* after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(PixelsThatDiffer(alone, film({40, 24})), 0);
    EXPECT_THAT(TakePicture().Get({48, 64}), Shows(kBlue));
  };
  TakePicture();
  filmedAgain("the window");
  EXPECT_THAT(film({200, 300}).Get({100, 150}), Shows(kRed));
  filmedAgain("a figure larger than the window");
  RunFrames(400);
  filmedAgain("some seconds without it");
  RenderTexture::LetGoOfSpares();
  TakePicture();
  filmedAgain("its targets let go as the window is next drawn");
}

TEST_F(Drawing, ATextureShowsWhatWasLastWrittenToIt) {
  host().drawFrames = true;
  Texture texture(Bitmap({4, 4}, kRed));
  const RenderTexture copy({4, 4});
  Blit(texture, copy);
  texture.Write({0, 2}, Bitmap({4, 2}, kBlue));
  Blit(texture, copy);
  EXPECT_THAT(copy.bitmap().Get({1, 0}), Shows(kRed));
  EXPECT_THAT(copy.bitmap().Get({1, 3}), Shows(kBlue));
}

TEST_F(Drawing, APaintedPictureIsLeftToTheCardOnceDrawnAndPaintedAgainIfRead) {
  host().drawFrames = true;
  int painted = 0;
  const auto texture = PaintTexture("red", {4, 4}, [&](Picture& picture) {
    ++painted;
    picture.Fill(kRed);
  });
  const RenderTexture copy({4, 4});
  Blit(*texture, copy);
  EXPECT_EQ(painted, 1);
  EXPECT_THAT(texture->bitmap().Get({1, 1}), Shows(kRed));
  EXPECT_EQ(painted, 2);

  // Once written to, it is no longer what its recipe paints, so it keeps its pixels.
  texture->Write({0, 2}, Bitmap({4, 2}, kBlue));
  Blit(*texture, copy);
  EXPECT_THAT(texture->bitmap().Get({1, 3}), Shows(kBlue));
  EXPECT_THAT(copy.bitmap().Get({1, 3}), Shows(kBlue));
  EXPECT_EQ(painted, 2);
}

TEST_F(Drawing, AWhitePaintedPictureShowsTheSameFromItsAlphaAloneAndTakesAnyChange) {
  host().drawFrames = true;
  for (const bool mipmaps : {false, true}) {
    SCOPED_TRACE(mipmaps);
    const auto texture = PaintTexture({24, 12}, [](Picture& picture) {
      picture.Fill(kWhite.WithAlpha(0.5f));
      for (int x = 0; x < 24; x += 4) picture.Fill(Shape::Box({x + 0.5f, 6}, {1, 12}), kWhite);
    });
    texture->mipmaps = mipmaps;
    const RenderTexture copy({24, 12});
    Blit(*texture, copy);
    EXPECT_THAT(copy.bitmap().Get({4, 5}), Shows(kWhite));
    EXPECT_THAT(copy.bitmap().Get({6, 5}), Shows(kWhite.WithAlpha(0.5f)));
    if (mipmaps) {
      const RenderTexture small({6, 3});
      Blit(*texture, small);
      EXPECT_THAT(small.bitmap().Get({2, 1}), Shows(kWhite.WithAlpha(0.625f)));
    }

    texture->Write({0, 0}, Bitmap({24, 6}, kBlue));
    Blit(*texture, copy);
    EXPECT_THAT(copy.bitmap().Get({6, 2}), Shows(kBlue));
    EXPECT_THAT(copy.bitmap().Get({6, 9}), Shows(kWhite.WithAlpha(0.5f)));
  }
}

TEST_F(Drawing, AModelledMeshIsLeftToTheCardOnceDrawnUnlessItIsAFewFacesAndIsModelledAgainIfRead) {
  host().drawFrames = true;
  int ballsModelled = 0, boxesModelled = 0;
  const auto ball = ModelMesh([&](MeshBuilder& mesh) {
    ++ballsModelled;
    mesh.Sphere({}, 1);
  });
  const auto box = ModelMesh([&](MeshBuilder& mesh) {
    ++boxesModelled;
    mesh.Box({3, 0, 0}, Vec3(1));
  });
  const std::size_t vertices = ball->data().vertices.size();
  const Bounds bounds = ball->bounds();
  ASSERT_GT(ball->IndexCount(0) / 3, Mesh::kFewFaces);
  NewObject().Add<MeshRenderer>(ball, Flat(kGreen));
  NewObject().Add<MeshRenderer>(box, Flat(kBlue));

  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_THAT(SeenAt({}), Shows(kGreen));
    EXPECT_THAT(SeenAt({3, 0, 0}), Shows(kBlue));
  }
  EXPECT_EQ(ballsModelled, 1);
  EXPECT_EQ(ball->subMeshCount(), 1U);
  EXPECT_EQ(ball->bounds().extent, bounds.extent);

  EXPECT_EQ(ball->data().vertices.size(), vertices);
  EXPECT_EQ(box->data().vertices.size(), 24U);
  EXPECT_EQ(ballsModelled, 2);
  EXPECT_EQ(boxesModelled, 1) << "the occlusion mask reads a few faces in every frame";

  // Once changed, it is no longer what its recipe models, so it keeps its vertices.
  ball->Edit().vertices.front().color = Pixel::From(kRed);
  EXPECT_THAT(SeenAt({}), Shows(kGreen));
  EXPECT_EQ(ball->data().vertices.front().color, Pixel::From(kRed));
  EXPECT_EQ(ballsModelled, 2);
}

TEST_F(Drawing, WhatIsPreparedIsPaintedAndModelledOnceAheadAndDrawnAsAnythingElse) {
  int painted = 0, modelled = 0;
  const auto texture = PaintTexture({4, 4}, [&](Picture& picture) {
    ++painted;
    picture.Fill(kRed);
  });
  const auto mesh = ModelMesh([&](MeshBuilder& builder) {
    ++modelled;
    builder.Box({}, Vec3(1));
  });
  EXPECT_FALSE(texture->Prepare());
  mesh->Prepare();
  EXPECT_EQ(painted + modelled, 0) << "A run that does not draw prepares nothing";

  host().drawFrames = true;
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_EQ(texture->Prepare(), twice == 0) << "whether there was anything to do";
    mesh->Prepare();
  }
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(modelled, 1);

  NewObject().Add<MeshRenderer>(mesh, Flat(kGreen));
  EXPECT_THAT(SeenAt({}), Shows(kGreen));
  const RenderTexture copy({4, 4});
  Blit(*texture, copy);
  EXPECT_THAT(copy.bitmap().Get({1, 1}), Shows(kRed));
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(modelled, 1);
}

TEST_F(Drawing, WhatIsLetGoIsPaintedAndModelledAgainWhenNextDrawnAndLooksTheSame) {
  host().drawFrames = true;
  int painted = 0, modelled = 0;
  const auto texture = PaintTexture({4, 4}, [&](Picture& picture) {
    ++painted;
    picture.Fill(kRed);
  });
  const auto mesh = ModelMesh([&](MeshBuilder& builder) {
    ++modelled;
    builder.Sphere({}, 1);
  });
  EXPECT_FALSE(texture->LetGo()) << "nothing on the card yet";
  EXPECT_FALSE(mesh->LetGo());
  NewObject().Add<MeshRenderer>(mesh, Flat(kGreen));
  const RenderTexture copy({4, 4});
  const auto look = [&] {
    Blit(*texture, copy);
    return std::pair(SeenAt({}), copy.bitmap().Get({1, 1}));
  };
  const auto first = look();
  EXPECT_THAT(first.first, Shows(kGreen));
  EXPECT_THAT(first.second, Shows(kRed));

  for (int time = 1; time <= 2; ++time) {
    EXPECT_TRUE(texture->LetGo());
    EXPECT_TRUE(mesh->LetGo());
    EXPECT_FALSE(texture->LetGo()) << "let go already";
    EXPECT_EQ(look(), first);
    EXPECT_EQ(painted, 1 + time);
    EXPECT_EQ(modelled, 1 + time);
  }
  // Once more by preparing, as the menu does, and then drawn from what was sent.
  texture->LetGo();
  mesh->LetGo();
  EXPECT_TRUE(texture->Prepare());
  EXPECT_TRUE(mesh->Prepare());
  EXPECT_EQ(look(), first);
  EXPECT_EQ(painted, 4);
  EXPECT_EQ(modelled, 4);

  // What could not be made again keeps its copy.
  Texture plain(Bitmap({4, 4}, kBlue));
  plain.Bind(0);
  EXPECT_FALSE(plain.LetGo());
  EXPECT_FALSE(copy.LetGo());
  EXPECT_THAT(copy.bitmap().Get({1, 1}), Shows(kRed));
}

TEST_F(Drawing, PicturesNotDrawnForAWhileGoAndArePreparedAgainLaterTheSame) {
  host().drawFrames = true;
  std::map<std::string, int> painted;
  const auto paint = [&](const std::string& name, IVec2 size, Color color) {
    return PaintTexture(size, [&painted, name, color](Picture& picture) {
      ++painted[name];
      picture.Fill(color);
    });
  };
  const auto shown = paint("shown", {128, 128}, kRed);
  const auto hidden = paint("hidden", {128, 128}, kBlue);
  const auto stencil = paint("stencil", {64, 64}, kGreen);
  const auto prepared = paint("prepared", {128, 128}, kGreen);
  auto gone = paint("gone", {128, 128}, kRed);
  const RenderTexture copy({4, 4});
  const auto look = [&](const Texture& texture) {
    Blit(texture, copy);
    return copy.bitmap().Get({1, 1});
  };
  for (const Texture* texture : {shown.get(), hidden.get(), stencil.get(), gone.get()}) look(*texture);
  RunFrames();
  const std::uint64_t since = Time::frame();
  look(*shown);
  EXPECT_TRUE(prepared->Prepare());

  EXPECT_TRUE(Texture::LetGoOfThoseNotDrawnSince(since));
  EXPECT_FALSE(Texture::LetGoOfThoseNotDrawnSince(since)) << "gone already";
  gone.reset();
  // Prepared again one at a time, but for the one that went away meanwhile.
  EXPECT_TRUE(Texture::PrepareOneLetGo());
  EXPECT_TRUE(Texture::PrepareOneLetGo());
  EXPECT_FALSE(Texture::PrepareOneLetGo());
  const std::map<std::string, int> twice{
      {"gone", 1}, {"hidden", 2}, {"prepared", 2}, {"shown", 1}, {"stencil", 1}};
  EXPECT_EQ(painted, twice) << "a small one stays, as does one drawn since";

  EXPECT_THAT(look(*shown), Shows(kRed));
  EXPECT_THAT(look(*hidden), Shows(kBlue));
  EXPECT_THAT(look(*stencil), Shows(kGreen));
  EXPECT_THAT(look(*prepared), Shows(kGreen));
  EXPECT_EQ(painted, twice) << "drawn from what was sent";
}

TEST_F(Drawing, MipmapsShowFineStripesAsTheirMeanAndFollowAWrite) {
  host().drawFrames = true;
  Bitmap stripes({24, 12}, kRed);
  for (int x = 0; x < 24; x += 4) stripes.Write({x, 0}, Bitmap({1, 12}, kBlue));
  Texture texture(stripes);
  texture.mipmaps = true;
  const RenderTexture small({6, 3});
  Blit(texture, small);
  EXPECT_THAT(small.bitmap().Get({2, 1}), Shows(Color{0.75f, 0, 0.25f}));

  texture.Write({0, 0}, Bitmap({24, 12}, kGreen));
  Blit(texture, small);
  EXPECT_THAT(small.bitmap().Get({2, 1}), Shows(kGreen));
}

TEST_F(Drawing, ATrailLiesWhereItsObjectWasButDoesNotSpanAJump) {
  host().drawFrames = true;
  auto& trail = NewObject().Add<TrailRenderer>();
  trail.colors = {kRed};
  trail.endWidthFactor = 1;
  trail.longestMove = 2;
  for (float x = -3; x <= 0; x += 0.5f) {
    trail.transform().SetPosition({x, 0, 0});
    RunFrames();
  }
  EXPECT_THAT(SeenAt({-2, 0, 0}), Shows(kRed));
  trail.length = 1.2f;
  EXPECT_THAT(SeenAt({-1, 0, 0}), Shows(kRed));
  EXPECT_THAT(SeenAt({-1.4f, 0, 0}), Shows(kBlack));
  trail.transform().SetPosition({3, 0, 0});
  EXPECT_THAT(SeenAt({1.5f, 0, 0}), Shows(kBlack));
}

TEST_F(Drawing, RealTimeParticlesFlyWhileTheGameIsStoppedAndCostNothingUndrawn) {
  auto& sparks = NewObject().Add<ParticleSystem>(ParticleSettings{
      .burst = 5, .timeBase = TimeBase::Real, .spread = 0, .speed = {6, 6}, .size = {1, 1}, .fade = 0});
  sparks.startColor = kGreen;
  Time::SetScale(0);
  sparks.Play();
  RunSeconds(0.5);
  EXPECT_TRUE(sparks.playing());
  EXPECT_EQ(sparks.particleCount(), 0);

  EXPECT_THAT(SeenAt({0, 3, 0}), Shows(kGreen));
  RunSeconds(0.5);
  TakePicture();
  EXPECT_EQ(sparks.particleCount(), 0);
  EXPECT_FALSE(sparks.playing());
}

TEST_F(Drawing, AMaterialShowsItsLatestPictureAndACopyItsOwn) {
  const auto material = Flat(kWhite);
  const auto picture = [](Color color) { return std::make_shared<Texture>(Bitmap({2, 2}, color)); };
  material->SetTexture("_MainTex", picture(kRed));
  AddBox({-2, 0, 0}, Vec3(2), material);
  const auto copy = std::make_shared<Material>(*material);
  AddBox({2, 0, 0}, Vec3(2), copy);
  EXPECT_THAT(SeenAt({-2, 0, -1}), Shows(kRed));
  EXPECT_THAT(SeenAt({2, 0, -1}), Shows(kRed));

  material->SetTexture("_MainTex", picture(kBlue));
  copy->SetTexture("_MainTex", picture(kGreen));
  EXPECT_THAT(SeenAt({-2, 0, -1}), Shows(kBlue));
  EXPECT_THAT(SeenAt({2, 0, -1}), Shows(kGreen));
  copy->SetTexture("_MainTex", nullptr);
  EXPECT_THAT(SeenAt({2, 0, -1}), Shows(kWhite));
}

TEST_F(Drawing, AnyWindowSizeAndARestartAreDrawn) {
  const auto material = Flat(kWhite);
  material->SetTexture("_MainTex", std::make_shared<Texture>(Bitmap({2, 2}, kRed)));
  AddBox({}, Vec3(30, 30, 1), material);
  for (const IVec2& size : {IVec2(1, 1), IVec2(3000, 200), IVec2(64, 64)}) {
    host().window = size;
    EXPECT_THAT(TakePicture().Get(size / 2), Shows(kRed)) << size.x;
  }

  StartEngine();
  EXPECT_THAT(TakePicture().Get({32, 32}), Shows(kBlack));
  NewObject().Add<Camera>();
  AddBox({0, 0, 5}, Vec3(1), material);
  EXPECT_THAT(TakePicture().Get({32, 32}), Shows(kRed));
}

TEST_F(Drawing, OnlyWhatMayShowIsKeptFromCulling) {
  struct Case {
    const char* name;
    Vec3 centre;
    bool shows;
  };
  // The camera stands at z = -10 and looks up Z; a box is one unit across. In a window of 96 by 128, half the
  // view is 4.3 units wide at the origin, or 4.2 when flat.
  const Case kCases[] = {
      {"ahead", {0, 0, 0}, true},
      {"across the left edge", {-4.6f, 0, 0}, true},
      {"beyond the left edge", {-9, 0, 0}, false},
      {"beyond the top edge", {0, 9, 0}, false},
      {"behind the camera", {0, 0, -12}, false},
      {"across the near plane", {0, 0, -9.5f}, true},
      {"past the far plane", {0, 0, 995}, false},
  };
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    camera.orthographicSize = 5.6f;
    const Frustum seen(camera.projectionMatrix() * camera.viewMatrix());
    for (const Case& box : kCases) {
      EXPECT_EQ(seen.Touches({box.centre, Vec3(0.5f)}), box.shows)
          << box.name << (orthographic ? ", flat" : "");
    }
  }
}

// Programs are compiled on a context of their own, which goes at the end of each frame that made one.
TEST_F(Drawing, ProgramsCompiledApartDrawOnTheWindowFromTheirFirstFrameOn) {
  AddBox({}, Vec3(1), Flat(kRed));
  EXPECT_THAT(SeenAt({}), Shows(kRed));
  EXPECT_FALSE(gl::CurrentSurface()->LetGoOfCompilingContext());

  const auto glass = Material::Unlit("Glass", kGreen.WithAlpha(0.5f));
  glass->doubleSided = false;
  AddBox({0, 0, -2}, Vec3(1), glass);
  EXPECT_THAT(SeenAt({0, 0, -2.5f}), Shows(Color{0.5f, 0.5f, 0}));
  EXPECT_THAT(SeenAt({0, 0, -2.5f}), Shows(Color{0.5f, 0.5f, 0}));
  EXPECT_FALSE(gl::CurrentSurface()->LetGoOfCompilingContext());
}

TEST_F(Drawing, AShaderThatDoesNotCompileEndsTheRunWithOneLine) {
  ExpectError("The shader broken.frag does not compile");
  const TemporaryFolder package;
  std::filesystem::copy(host().assets / "shaders", package.path() / "shaders");
  WriteFile(package.path() / "shaders/broken.frag", "out vec4 result;\nvoid main() { result = vec4(1) }\n");
  host().assets = package.path();
  AddBox({}, Vec3(1), std::make_shared<Material>("Broken", "broken"));
  TakePicture();
  TakePicture();
  EXPECT_TRUE(Engine::Current().aborted());
  EXPECT_EQ(CountLogged("does not compile"), 1);
}

}  // namespace
}  // namespace engine
