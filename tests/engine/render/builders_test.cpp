#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/render/builders/mesh_builder.h"
#include "engine/render/builders/picture.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using Builders = EngineTest;

TEST_F(Builders, SolidsAreClosedAndFaceOutward) {
  struct Case {
    const char* name;
    MeshRecipe recipe;
    float volume;
  };
  const Case cases[] = {
      {"box", [](auto& m) { m.Box({5, 0, 0}, {1, 2, 3}); }, 6},
      {"mirrored box", [](auto& m) { m.At({}, {}, {-1, 1, 1}).Box({5, 0, 0}, {1, 2, 3}); }, 6},
      {"pyramid", [](auto& m) { m.TaperedBox({}, 3, {2, 2}, {0, 0}); }, 4},
      {"rounded box", [](auto& m) { m.RoundedBox({1, 1, 1}, Vec3(2), 0.5f); }, 4 + kPi * 0.75f + kPi / 6},
      {"ellipsoid", [](auto& m) { m.Ellipsoid({1, 0, 0}, {1, 2, 3}); }, 8 * kPi},
      {"capsule", [](auto& m) { m.Capsule({0, 2, 0}, {0, 0, 0}, 1); }, 2 * kPi + 4 * kPi / 3},
      {"cone", [](auto& m) { m.Faceted().Cone({0, 0, 1}, {3, 0, 1}, 1); }, kPi},
      {"torus", [](auto& m) { m.Torus({}, 2, 0.5f, kRight); }, kPi * kPi},
      {"tube", [](auto& m) { m.Tube({{0, 0, 1}, {1, 0, 1}, {3, 0, 1}}, 1); }, 3 * kPi},
      {"concave slab", [](auto& m) { m.Extrusion({}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2); },
       6},
  };
  for (const auto& [name, recipe, expected] : cases) {
    MeshBuilder builder;
    recipe(builder.Sides(48));
    const MeshData mesh = builder.Take();
    const auto& indices = mesh.subMeshes.at(0);
    float volume = 0;
    int inwardNormals = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const Vertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]],
                   &c = mesh.vertices[indices[i + 2]];
      const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
      volume += glm::dot(a.position, area) / 6;
      inwardNormals += glm::dot(area, a.normal + b.normal + c.normal) <= 0;
    }
    EXPECT_NEAR(volume, expected, expected * 0.02f) << name;
    EXPECT_EQ(inwardNormals, 0) << name;
  }
}

TEST_F(Builders, AModelsCoarserMeshHalvesTheSidesOfItsRoundPartsAndKeepsItsParts) {
  const auto model = ModelMesh([](MeshBuilder& m) {
    m.Sides(16)
        .Capsule({0, 0, 0}, {0, 1, 0}, 0.2f)
        .Bone(1)
        .SubMesh(1)
        .Sides(4)
        .Cylinder({1, 0, 0}, {1, 1, 0}, 0.2f);
  });
  const MeshData& full = model->data();
  const MeshData& coarse = model->Coarser().data();
  ASSERT_EQ(coarse.subMeshes.size(), full.subMeshes.size());
  EXPECT_LT(coarse.subMeshes[0].size() * 3, full.subMeshes[0].size()) << "the capsule";
  EXPECT_EQ(coarse.subMeshes[1].size(), full.subMeshes[1].size()) << "the square post";
  const auto bonesOf = [](const MeshData& mesh) {
    std::set<int> bones;
    for (const Vertex& vertex : mesh.vertices) bones.insert(vertex.bones[0]);
    return bones;
  };
  EXPECT_EQ(bonesOf(coarse), bonesOf(full));
  EXPECT_NEAR(model->Coarser().bounds().extent.y, model->bounds().extent.y, 1e-4f);

  const Mesh plain(MeshData{});
  EXPECT_EQ(&plain.Coarser(), &plain);
}

TEST_F(Builders, ShapesCoverTheirAreaToAFractionOfAPixel) {
  const Shape square = Shape::Box({20, 20}, {20, 20});
  const std::pair<Shape, float> cases[] = {
      {Shape::Circle({20, 20}, 10), 100 * kPi},
      {Shape::Ellipse({20, 20}, {15, 5}), 75 * kPi},
      {square.Turned(30, {20, 20}), 400},
      {square - Shape::Circle({20, 20}, 5), 400 - 25 * kPi},
      {square & square.Moved({10, 0}), 200},
      {Shape::Polygon({{0, 0}, {30, 0}, {10, 10}, {0, 30}}), 300},
      {Shape::Line({{10, 10}, {30, 10}}, 4), 80 + 4 * kPi},
      {Shape::Circle({0, 0}, 10).Scaled(2, {0, 0}), 100 * kPi},
  };
  for (const auto& [shape, expected] : cases) {
    const Bitmap bitmap = Picture({80, 80}).SetExtent({40, 40}).Fill(shape, kWhite).Take();
    float area = 0;
    for (const Pixel& pixel : bitmap.pixels()) area += pixel.color().a / 4;
    EXPECT_NEAR(area, expected, 1);
  }
}

TEST_F(Builders, EveryPixelIsCoveredAsItsDistanceToTheEdgeSaysThoughMostAreTakenABlockAtATime) {
  // Fine details far from the edges of the blocks a picture is covered by, which a block must not skip over.
  Shape pinholes = Shape::Circle({7, 9}, .6f);
  for (int i = 1; i < 12; ++i)
    pinholes = pinholes | Shape::Circle({7.f + 5.3f * (i % 4), 9.f + 7.1f * (i / 4)}, .6f);
  const Shape cases[] = {
      Shape::Box({20, 20}, {36, 36}) - pinholes,
      Shape::Line({{2, 37}, {38, 3}}, .3f) | Shape::Circle({30, 30}, .2f),
      Shape::Ellipse({20, 20}, {3, 12}).Outline(1),
      Shape::Ellipse({20, 20}, {19, 2}) - Shape::Ellipse({20, 20}, {4, 1}),
      Shape::Star({20, 20}, 7, 18, 4).Grown(-1),
      (Shape::Ellipse({14, 22}, {1.5f, 16}).Turned(30, {20, 20}) | Shape::Circle({30, 8}, 3))
          .Scaled(.8f, {20, 20})
          .Moved({2, -1})
          .Grown(.5f),
  };
  for (const float blur : {0.f, 3.f}) {
    for (const Shape& shape : cases) {
      const Bitmap bitmap = Picture({80, 80}).SetExtent({40, 40}).Fill(shape, kWhite, blur).Take();
      int wrong = 0;
      for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
          const Vec2 point = (Vec2(x, y) + .5f) / 2.f;
          const float edge = std::max(.5f, blur);
          // Nothing is painted beyond its bounds, where an ellipse's distance may still say a little.
          const Rect& bounds = shape.bounds();
          const bool near = glm::all(glm::greaterThan(point, bounds.min() - edge - .5f)) &&
                            glm::all(glm::lessThan(point, bounds.max() + edge + .5f));
          float coverage = near ? Clamp01(.5f - shape.DistanceTo(point) / edge) : 0;
          if (blur > 0) coverage = glm::smoothstep(0.f, 1.f, coverage);
          wrong += std::abs(bitmap.pixels()[y * 80 + x].color().a - coverage) > 1.f / 128;
        }
      }
      EXPECT_EQ(wrong, 0) << "blur " << blur << ", shape " << &shape - cases;
    }
  }
}

TEST_F(Builders, APictureIsPaintedOnceAndOnlyWhenItIsReadOrMadeInAFrameThatDraws) {
  std::atomic<int> painted = 0;
  std::thread::id paintedOn;
  const auto paint = [&](Picture&) {
    ++painted;
    paintedOn = std::this_thread::get_id();
  };
  const auto sprite = PaintSprite("once", {8, 4}, paint);
  EXPECT_EQ(sprite->rect, (Rect{0, 0, 8, 4}));
  EXPECT_EQ(painted, 0);
  sprite->texture->bitmap();
  PaintSprite("once", {8, 4}, paint)->texture->bitmap();
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(paintedOn, std::this_thread::get_id());

  // Made in a frame that draws, it begins painting at once, beside the main thread, and what reads it waits.
  host().drawFrames = true;
  const auto drawn = PaintSprite("drawn", {8, 4}, paint);
  drawn->texture->bitmap();
  drawn->texture->bitmap();
  EXPECT_EQ(painted, 2);
  EXPECT_NE(paintedOn, std::this_thread::get_id());

  // What a recipe throws reaches the one who reads its picture.
  const auto failing =
      PaintTexture("failing", {8, 4}, [](Picture&) { throw std::runtime_error("no paint"); });
  EXPECT_THROW(failing->bitmap(), std::runtime_error);
}

TEST_F(Builders, APngKeepsItsPixelsAndDamagedOnesAreRefused) {
  Bitmap bitmap({3, 2});
  bitmap.Set({2, 0}, Color::Hex(0xff5d73, 0.2f));
  auto png = bitmap.EncodePng();
  EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(png).pixels(), bitmap.pixels()));

  png.resize(png.size() / 2);
  EXPECT_THROW(Bitmap::Decode(png), ImageError);
  EXPECT_THROW(Bitmap::Decode({}), ImageError);
  EXPECT_THROW(Bitmap().EncodePng(), ImageError);
}

TEST_F(Builders, AJpegIsDecoded) {
  // Eight by eight pixels of #ff5d73.
  constexpr std::uint8_t kJpeg[] =
      "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb\x00\x43"
      "\x00\x06\x04\x05\x06\x05\x04\x06\x06\x05\x06\x07\x07\x06\x08\x0a\x10\x0a\x0a\x09\x09\x0a\x14\x0e"
      "\x0f\x0c\x10\x17\x14\x18\x18\x17\x14\x16\x16\x1a\x1d\x25\x1f\x1a\x1b\x23\x1c\x16\x16\x20\x2c\x20"
      "\x23\x26\x27\x29\x2a\x29\x19\x1f\x2d\x30\x2d\x28\x30\x25\x28\x29\x28\xff\xdb\x00\x43\x01\x07\x07"
      "\x07\x0a\x08\x0a\x13\x0a\x0a\x13\x28\x1a\x16\x1a\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28"
      "\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28"
      "\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\x28\xff\xc0\x00\x11\x08\x00\x08\x00\x08\x03"
      "\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xc4\x00\x15\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x00\x00\x00\x00\x00\x05\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x00\x00\x00\x00\xff\xc4\x00\x15\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x00\x05\x07\xff\xc4\x00\x14\x11\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x00\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00\xaa\x00\xd5\x69\xff\xd9";
  const Bitmap bitmap = Bitmap::Decode(kJpeg);
  EXPECT_EQ(bitmap.size(), IVec2(8, 8));
  EXPECT_NEAR(bitmap.pixels().back().color().g, Color::Hex(0xff5d73).g, 0.02f);
}

}  // namespace
}  // namespace engine
