/*
 * Checks the studio that films 3D objects into textures for the user interface. A render ties
 * together an id, an object built from a template, and a texture borrowed from a pool; images ask
 * for it with StartRendering and give it up with StopRendering. Release waits for a later frame,
 * so most tests run frames before they look. Renderers share the scene by taking separate rows,
 * and their objects stand side by side within a row.
 */
#include "engine/core/random.h"
#include "engine/render/builders/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "kits/shop/render/shop_renderer_controller.h"
#include "tests/support/engine_test.h"

namespace Velkor::Tools::UI {
namespace {

using namespace engine;
using Orvan::Shop::Shop3DItemContainer;
using Orvan::Shop::ShopRendererController;

// Unlit and opaque, so a filmed pixel has exactly the colour given here and can be compared
// directly.
Template Cube(std::string name, Color color = kWhite) {
  return {name, [=](SceneObject& root) {
            root.Add<MeshRenderer>(ModelMesh("cube", [](MeshBuilder& mesh) { mesh.Box({}, Vec3(1)); }),
                                   Material::Unlit(name, color, Blend::Opaque));
          }};
}

class Previews : public EngineTest {
 protected:
  Previews() { canvas.Add<ui::Canvas>(); }

  ui::TextureImage& NewImage(Vec2 corner = {}) {
    return ui::Widget::Of(canvas.AddChild("Image"))
        .Pin(ui::kBottomLeft, corner, kSize)
        .object()
        .Add<ui::TextureImage>();
  }
  // Starts the filming and hands back the render, which keeps the data reachable for a test even
  // after the studio forgets it.
  RenderPtr Show(const std::string& id, ui::TextureImage& image, Color color = kWhite) {
    studio.StartRendering(id, Cube(id, color), kSize, image, false, nullptr);
    return studio.GetRenderer(id);
  }
  /// Borrows a texture, to learn whether the pool had got this one back.
  static bool InPool(const std::weak_ptr<RenderTexture>& texture) {
    // Expiry is tested first, so a texture that no longer exists gives false without borrowing
    // another.
    return !texture.expired() && RenderTexture::Borrow(IVec2(kSize)).get() == texture.lock().get();
  }

  static inline const Vec2 kSize{32, 32};
  SceneObject& canvas = NewObject();
  Renderer3DController& studio = Renderer3DController::GetOrCreate3DRenderer("Studio", true, false, true);
};

TEST_F(Previews, EachObjectIsFilmedAloneInItsTurnAndOnlyWhileItCanBeSeen) {
  constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
  const RenderPtr red = Show("red", NewImage(), kRed), green = Show("green", NewImage(), kGreen);
  // Placed at x 600 so that it is out of view; it must remain unfilmed through both frames.
  const RenderPtr away = Show("away", NewImage({600, 0}));
  const auto middleOf = [](const RenderPtr& render) { return render->renderTexture->bitmap().Get({16, 16}); };
  // The work is spread over two frames: red is filmed in the first and green in the second.
  studio.nbDispatch = 2;
  host().drawFrames = true;
  RunFrames();
  EXPECT_EQ(middleOf(red), kRed);
  // The corner stays transparent, as the cube does not fill the picture.
  EXPECT_EQ(red->renderTexture->bitmap().Get({0, 0}).a, 0);
  EXPECT_EQ(middleOf(green).a, 0);
  RunFrames();
  EXPECT_EQ(middleOf(green), kGreen);
  EXPECT_EQ(middleOf(away).a, 0);
}

// The frame that builds a screen's figures is the busiest of its opening, so filming waits for the next.
TEST_F(Previews, AnObjectBuiltDuringAFrameIsFirstFilmedInTheNext) {
  constexpr Color kRed{1, 0, 0, 1};
  ui::TextureImage& image = NewImage();
  RenderPtr red;
  Engine::Current().Every(Phase::Input, [&] {
    // The callback runs every frame, so the check keeps it from starting again.
    if (!red) red = Show("red", image, kRed);
  });
  host().drawFrames = true;
  RunFrames();
  ASSERT_TRUE(red && red->renderTexture);
  EXPECT_EQ(red->renderTexture->bitmap().Get({16, 16}).a, 0) << "filmed in the frame that built it";
  RunFrames();
  EXPECT_EQ(red->renderTexture->bitmap().Get({16, 16}), kRed);
}

TEST_F(Previews, ObjectsLineUpBehindTheMainCamera) {
  EXPECT_EQ(Show("a", NewImage())->GetPosition(), Vec3(250, 250, -210));
  NewObject().Add<Camera>().transform().SetPosition({0, 0, -50});
  // The second object stands 50 further along x. Its depth follows the main camera, 200 behind
  // -50; the first was placed while there was no camera.
  EXPECT_EQ(Show("b", NewImage())->GetPosition(), Vec3(300, 250, -250));
  EXPECT_EQ(&Renderer3DController::GetOrCreate3DRenderer("Studio", true, false, true), &studio);
  EXPECT_NE(ShopRendererController::GetOrCreateRenderer("Other", true, false, true).rendererIndex(),
            studio.rendererIndex());
}

TEST_F(Previews, AShopRendererSkipsARowAndKeepsItWhenFoundAgain) {
  ShopRendererController& shop = ShopRendererController::GetOrCreateRenderer("Shop", true, false, true);
  // The row between the two is left free for the shop.
  EXPECT_EQ(shop.rendererIndex(), studio.rendererIndex() + 2);
  // Finding it by name ignores the settings passed, here all reversed, and uses up no row: "Next"
  // below gets the one straight after.
  EXPECT_EQ(&ShopRendererController::GetOrCreateRenderer("Shop", false, true, false), &shop);
  EXPECT_EQ(shop.rendererIndex(), studio.rendererIndex() + 2);
  EXPECT_FALSE(shop.ReuseExistingObjects);
  EXPECT_EQ(Renderer3DController::GetOrCreate3DRenderer("Next", true, false, true).rendererIndex(),
            studio.rendererIndex() + 3);

  const auto render = shop.CreateRendererFor("cube", Cube("cube"), {}, nullptr, kSize);
  EXPECT_EQ(
      render->object3D->transform().position().y,
      Renderer3DController::STARTING_OFFSET_3D_OBJECTS +
          static_cast<float>(studio.rendererIndex() + 2) * Renderer3DController::OFFSET_Y_BETWEEN_STATUSES);
}

TEST_F(Previews, ATextureOnlyGrowsAndItsImagesFollow) {
  ui::TextureImage& image = NewImage();
  const RenderPtr render = Show("cube", image);
  // The texture is a square with a power of two as its side: 300 by 120 needs 512, 100 by 100
  // keeps it, and 600 by 600 needs 1024. The image must be given the new texture each time it
  // grows.
  for (auto [size, side] : {std::pair{Vec2(300, 120), 512}, {{100, 100}, 512}, {{600, 600}, 1024}}) {
    render->CreateRenderTextureIfNeeded(size);
    EXPECT_EQ(image.texture()->size(), IVec2(side));
  }
}

TEST_F(Previews, AnObjectIsLetGoAFrameAfterItsLastImage) {
  ui::TextureImage &first = NewImage(), &second = NewImage();
  const RenderPtr render = Show("cube", first);
  studio.StopRendering("cube", first);
  // The second image takes over before a frame has passed, so the object is not released in
  // between.
  studio.StartRendering("cube", second);
  RunFrames(2);
  EXPECT_TRUE(render->IsReadyToRender(true));

  // Held weakly, because a strong reference here would itself keep the texture from the pool.
  const std::weak_ptr texture = render->renderTexture;
  studio.StopRendering("cube", second);
  RunFrames();
  // Without the destroy option the object is only switched off, and the camera with it, as nothing
  // is left to film. The render can be started again, as happens below.
  EXPECT_FALSE(render->object3D->active());
  EXPECT_FALSE(studio.renderCamera().object().active());
  EXPECT_TRUE(InPool(texture));

  studio.DestroyNonrenderedObjects = true;
  EXPECT_EQ(Show("cube", first), render);
  studio.StopRendering("cube", first);
  RunFrames();
  EXPECT_FALSE(render->object3D);
  EXPECT_FALSE(studio.GetRenderer("cube"));
}

TEST_F(Previews, ThePoolGetsATextureWhenItsLastRenderIsDisabledReplacedOrCleared) {
  const std::vector<Action> endings{
      [&] { studio.GetRenderer("twin")->Disable(); },
      [&] { studio.AddRenderer(std::make_shared<RenderObjectData>("twin", studio)); },
      [&] { studio.ClearAll(); },
  };
  for (const Action& ending : endings) {
    const RenderPtr render = studio.GetOrCreateRendererFor("cube", Cube("cube"), kSize, nullptr);
    const auto twin = std::make_shared<RenderObjectData>("twin", studio);
    // Both renders now share one texture. Disabling the first must leave it with the twin, so the
    // count is 1, and only the ending under test may return it.
    const std::weak_ptr texture = twin->renderTexture = render->renderTexture;
    studio.AddRenderer(twin);
    render->Disable();
    EXPECT_EQ(texture.use_count(), 1);
    ending();
    EXPECT_TRUE(InPool(texture));
  }
}

TEST_F(Previews, DestroyingTheUnseenKeepsOnlyWhatAnImageShows) {
  ui::TextureImage &shown = NewImage(), &hidden = NewImage();
  const RenderPtr kept = Show("kept", shown), gone = Show("gone", hidden);
  const auto twin = std::make_shared<RenderObjectData>("twin", studio);
  // The twin has no image of its own but shares the kept object, so it must survive along with it.
  twin->object3D = kept->object3D;
  studio.AddRenderer(twin);
  studio.StopRendering("gone", hidden);
  const std::weak_ptr texture = gone->renderTexture;
  studio.DestroyUnseen();
  RunFrames();

  EXPECT_THAT(studio.GetAllRenderers(), testing::ElementsAre(kept, twin));
  EXPECT_TRUE(kept->IsReadyToRender(true));
  EXPECT_FALSE(gone->object3D);
  EXPECT_TRUE(InPool(texture));
  EXPECT_EQ(studio.object().childCount(), 2) << "the camera and the object that is still shown";
}

TEST_F(Previews, RendersAreReusedByIdOrByTemplateAndSettings) {
  const auto settings = std::make_shared<CameraSettings>();
  // Renders made without an id get one by a random draw. Restoring this state later repeats the
  // draw that gave the first id.
  const RandomGenerator beforeTheDraw = Random::Shared();
  const RenderPtr first = studio.GetOrCreateRendererFor(Cube("cube"), kSize, settings);
  // A template built afresh under the same name matches.
  EXPECT_EQ(studio.GetOrCreateRendererFor(Cube("cube"), kSize, settings), first);
  // A known id decides alone; the other template and settings are not looked at.
  EXPECT_EQ(studio.GetOrCreateRendererFor(first->id, Cube("other"), kSize, nullptr), first);
  // Settings are matched by identity: a new object with equal values is a different one.
  EXPECT_FALSE(studio.GetRendererFor(Cube("cube"), std::make_shared<CameraSettings>()));
  EXPECT_THROW(studio.CreateRendererFor(first->id, Cube("cube"), settings, kSize), std::invalid_argument);
  EXPECT_FALSE(studio.GetOrCreateRendererFor("none", Template(), kSize, settings));

  Random::Shared() = beforeTheDraw;
  // The repeated draw yields an id already taken, so another must be found instead of handing over
  // or replacing the first render.
  EXPECT_NE(studio.GetOrCreateRendererFor(Cube("cube"), kSize, nullptr)->id, first->id);
  EXPECT_EQ(studio.GetAllRenderers().size(), 2u);
}

TEST_F(Previews, AShopsItemStandsOnItsContainersHolder) {
  auto& shop = ShopRendererController::GetOrCreateRenderer("Shop", true, false, true);
  const Template stand{"Stand", [](SceneObject& root) {
                         root.Add<Shop3DItemContainer>().holder = root.AddChild("Holder", kUp);
                       }};
  EXPECT_FALSE(shop.GetOrCreateRendererFor("empty", Template(), stand, kSize, nullptr));

  const auto render = shop.GetOrCreateRendererFor("neon_Locked", Cube("neon"), stand, kSize, nullptr);
  EXPECT_EQ(render->rootObject()->name(), "neon_Locked Container");
  // The holder is one unit above the stand's root, so the item is too.
  EXPECT_EQ(render->object3D->transform().position(), render->GetPosition() + kUp);
  EXPECT_EQ(render->object3D->layer(), shop.rendererLayer());
  // The stand is part of the match: the same item without it is not found.
  EXPECT_EQ(shop.GetRendererFor(Cube("neon"), stand, nullptr), render);
  EXPECT_FALSE(shop.GetRendererFor(Cube("neon"), Template(), nullptr));
}

}  // namespace
}  // namespace Velkor::Tools::UI
