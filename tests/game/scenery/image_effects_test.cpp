/*
 * Renders a small scene through effects attached to the camera and reads single pixels back. The
 * white quad gives the picture one vertical edge at x = 32, so a moved, recoloured or softened
 * edge shows which effect ran and how far. Effects are set up through their public fields, and
 * each reading draws a new picture.
 */
#include "game/race/scenery/image_effects.h"

#include "engine/render/builders/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Bitmap;
using engine::Color;
using engine::kBlack;
using engine::kWhite;

/// A picture of 64 by 64 whose right half is white, and whose left half is black.
class ImageEffects : public EngineTest {
 protected:
  // The quad starts at x = 0 and overshoots the view on its other sides, which leaves the middle
  // line as the only edge.
  ImageEffects() {
    host().window = {64, 64};
    camera.Add<engine::Camera>();
    NewObject().Add<engine::MeshRenderer>(engine::ModelMesh(
        [](engine::MeshBuilder& mesh) { mesh.Glow(1).Quad({0, -9, 5}, {0, 9, 5}, {9, 9, 5}, {9, -9, 5}); }));
  }

  Color At(int x, int y = 32) { return TakePicture().Get({x, y}); }
  // One pixel gives the same mask value everywhere, so results don't depend on where the mask is
  // sampled.
  static auto Plain(Color color) { return std::make_shared<engine::Texture>(Bitmap({1, 1}, color)); }

  engine::SceneObject& camera = NewObject("Camera");
};

TEST_F(ImageEffects, TheyApplyOneAfterTheOtherWhileEnabled) {
  auto& dissolve = camera.Add<Dissolve>();
  dissolve.DissolveMask = Plain(kWhite.Shaded(0.5f));
  dissolve.DissolveColor = {1, 0, 0};
  dissolve.Gradient = 0.1f;
  // The mask is 0.5 throughout: progress 0.3 is below it and leaves the picture alone, 0.7 is past
  // it and turns everything red.
  dissolve.Progress = 0.3f;
  EXPECT_EQ(At(10), kBlack) << "the mask holds out until half way";
  dissolve.Progress = 0.7f;

  auto& inverter = camera.Add<Inverter>();
  inverter.Center = {1, 0.5f};
  inverter.Progress = 0.2f;
  // Pixel 10 is about 0.84 of the width from the inverter's centre and stays red. Pixel 60 is
  // about 0.06 away and turns from red to cyan, which needs the dissolve to run first.
  EXPECT_EQ(At(10), (Color{1, 0, 0}));
  EXPECT_EQ(At(60), (Color{0, 1, 1}));
  // Without the dissolve the inverter gets the white half again and turns it black.
  dissolve.SetEnabled(false);
  EXPECT_EQ(At(60), kBlack);
}

TEST_F(ImageEffects, ADeformationAndAShockWaveMoveTheEdge) {
  auto& deform = camera.Add<Graphic::Deform>();
  deform.Mask = Plain({1, 0.5f, 0});
  deform.Force = 0.25f;
  deform.Progress = 1;
  // Pixel 20 is 12 short of the edge, so white here means that the picture moved left by at least
  // 12 pixels.
  EXPECT_EQ(At(20), kWhite);
  deform.Progress = 0;

  auto& wave = camera.Add<Graphic::ShockWave>();
  wave.Origin = {0, 0.5f};
  wave.Force = 0.3f;
  wave.Progress = 0.55f;
  // Pixel 35 is 35 / 64, about 0.55, from the origin, right on the ring. At height 62 the distance
  // is about 0.73, still ahead of it.
  EXPECT_EQ(At(35), kBlack);
  EXPECT_EQ(At(35, 62), kWhite) << "the ring has not come this far";
}

TEST_F(ImageEffects, TheBlurEasesInAndAssumesADensityWhereThereIsNone) {
  host().deviceInfo.dotsPerInch = 0;
  host().drawFrames = true;
  auto& blur = camera.Add<FX::DirectionalBlur>();
  blur.smoothTime = 0.2f;
  blur.blurStrength = 0.5f;
  blur.Progress = 1;
  // Progress is already 1, but no time has passed for the easing, so the pixel is still plain
  // white.
  EXPECT_EQ(At(40), kWhite);
  RunSeconds(1);
  EXPECT_NEAR(At(40).r, 0.5f, 0.2f);
  // Strength 0.5 times the assumed density of 458 makes 229.
  EXPECT_NEAR(blur.PreparePass()->GetFloat("_Progress"), 0.5f * 458, 1);
}

TEST_F(ImageEffects, ABlurWithoutItsShaderSwitchesItselfOff) {
  ExpectError("Shader not supported");
  // The camera sleeps while the effect is added, so the shader's name is in place before the
  // effect wakes and looks for it.
  camera.SetActive(false);
  auto& blur = camera.Add<FX::DirectionalBlur>();
  blur.shader = "missing";
  camera.SetActive(true);
  EXPECT_FALSE(blur.enabled());
}

TEST_F(ImageEffects, ADepthHelperGivesEffectsTheDepthOfThePicture) {
  const engine::TemporaryFolder package;
  std::filesystem::copy(host().assets / "shaders", package.path() / "shaders");
  engine::WriteFile(package.path() / "shaders/depth.frag", R"(
    uniform highp sampler2D _CameraDepthTexture;
    in vec2 uv;
    out vec4 result;
    void main() { result = texture(_CameraDepthTexture, uv); })");
  // Redirected before the camera wakes, so that the effect finds the depth shader in the copied
  // folder.
  host().assets = package.path();

  camera.SetActive(false);
  camera.Require<engine::Camera>().nearClip = 2.5f;
  camera.Add<EnableCameraDepthInForward>();
  auto& effect = camera.Add<Inverter>();
  // The inverter only carries the shader that paints depth as colour.
  effect.shader = "depth";
  effect.Progress = 1;
  camera.SetActive(true);
  // Perspective depth is about 1 - near / distance, here 1 - 2.5 / 5 = 0.5 on the quad. Where
  // nothing is drawn the depth stays at the far value, 1.
  EXPECT_NEAR(At(50).r, 0.5f, 0.01f);
  EXPECT_EQ(At(10).r, 1);
}

}  // namespace
}  // namespace game
