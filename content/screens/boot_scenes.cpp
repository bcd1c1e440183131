/*
 * Builds two splash screens and the loading screen as separate templates. The splashes share a
 * signature, a mark over a name, and one clip that fades it in and out; one adds a turn to the
 * clip, the other an action at its end. The clips find their targets by child name, so "Mark" and
 * "Name" have to match on both sides. The loading screen instead hands its bar and its label to
 * `LoadingScene`.
 */
#include "content/screens/boot_scenes.h"

#include "content/screens/logos.h"
#include "content/screens/skyline.h"
#include "content/ui/builders.h"
#include "game/flow/boot/brivane_splash.h"
#include "game/flow/boot/loading_scene.h"
#include "game/flow/boot/velkor_splashscreen.h"

namespace content {
namespace {

using engine::Clip;
using engine::Color;
using engine::Ease;
using engine::SceneObject;
using Velkor::Orvan::SplashScreen::VelkorSplashscreen;

constexpr float kFadeSeconds = .3f;
constexpr float kMakerSeconds = 1.5f;

/// A mark over a name, on ink.
Box AddSignature(SceneObject& screen, std::shared_ptr<engine::Sprite> mark, const std::string& name) {
  Backdrop(screen, theme::kInk);
  const Box signature(screen, "Signature");
  // The clips fade the signature as a whole through this group's alpha.
  signature.Add<ui::CanvasGroup>();
  Icon(signature, Symbol::Glow, 560, theme::kRaised.WithAlpha(.55f)).At(ui::kCentre, 0, 80);
  const Panel picture = SpriteImage(signature, "Mark", std::move(mark), {200, 200}).At(ui::kCentre, 0, 80);
  Text::Literal(signature, "Name", name, 68).Spaced(.14f).Below(picture, 30);
  return signature;
}

// Fades in, holds and fades out within `seconds`. With 1.5 the alpha reaches 1 at .3, starts to
// fall at 1.2 and is 0 at 1.5. Anything under .6 would put the keys out of order.
Clip Presentation(float seconds) {
  return Clip("Show")
      .Animate("", kAlphaProperty,
               {{0, 0.f}, {kFadeSeconds, 1.f}, {seconds - kFadeSeconds, 1.f}, {seconds, 0.f}})
      .Scale("Mark", {{0, .4f}, {.55f, 1.f, Ease::Overshoot}})
      .Move("Name", {{0, {0, -30}}, {.5f, 0.f, Ease::Out}});
}

void BuildBrandSplash(SceneObject& root) {
  const Box screen = Screen(root, "BrandSplash", Order::Race);
  screen.Add<game::BrivaneSplash>();
  const Box signature = AddSignature(screen, BrivaneMark(), "BRIVANE");
  Text(signature, "boot.presents").Spaced(.3f).Colored(theme::kMuted).At(ui::kCentre, 0, -146);
  // Taken from the behaviour, so that the clip and the splash go by the same length.
  constexpr float kSeconds = game::BrivaneSplash::kSeconds;
  Play(signature, Presentation(kSeconds).Turn(
                      "Mark", {{0, {0, 0, -25}}, {kSeconds / 2, {0, 0, 8}}, {kSeconds, {0, 0, -4}}}));
}

void BuildMakerSplash(SceneObject& root) {
  const Box screen = Screen(root, "MakerSplash", Order::Race);
  // One action for both ways out, so that a press and the end of the clip do the same thing.
  const engine::Action skip =
      engine::Callback(screen.Add<VelkorSplashscreen>(), &VelkorSplashscreen::SkipScene);
  screen.Add<ui::Button>().OnClick.Add(skip);
  const Box signature = AddSignature(screen, VelkorMark(), "VELKOR");
  Text(signature, "boot.made_by").Spaced(.3f).Colored(theme::kMuted).At(ui::kCentre, 0, 224);
  Play(signature, Presentation(kMakerSeconds).AtEnd(skip));
}

void AddGameLogo(SceneObject& screen) {
  const Box logo = Box(screen, "Logo").Sized(500, 200).At(ui::kCentre, 0, 250);
  logo.object().transform().SetLocalRotation(engine::FromEuler({0, 0, 5}));
  const auto word = [&](const char* name) { return Text::Literal(logo, name, "FRELTO", 124).Outlined(); };
  // The dark word is added first and sits 8 units lower, so its lower edge shows beneath the
  // yellow one like a thickness.
  word("Depth").Colored(theme::kInk).At(ui::kCentre, 0, 20);
  word("Word").Colored(theme::kYellow).At(ui::kCentre, 0, 28);
  const Panel ribbon =
      Panel(logo, "Ribbon", theme::kCoral, Panel::kRound).Sized(340, 44).At(ui::kCentre, 0, -62);
  Text(ribbon, "boot.tagline").Spaced(.08f);
  PopIn(logo, .1f);
}

void AddLeap(SceneObject& screen) {
  const Panel runner = SpriteImage(screen, "Runner", LeapingRunner(), {190, 190}).At(ui::kBottom, 0, 380);
  // Two stages: a quick leap of .6 seconds to just short of its place, then a slow drift of 50
  // units across over the next 1.8.
  Play(runner, Clip("Leap")
                   .Move("", {{0, {-150, -70}}, {.6f, {-20, 0}, Ease::Out}, {2.4f, {30, 14}, Ease::Linear}})
                   .Turn("", {{0, {0, 0, 20}}, {2.4f, {0, 0, -4}, Ease::Out}}));
}

void BuildLoadingScreen(SceneObject& root) {
  const Box screen = Screen(root, "Loading", Order::Race);
  Backdrop(screen, Color::Hex(0x2f8cf5)).FadingTo(Color::Hex(0xc9f1ff));
  AddSkyline(screen);
  AddLeap(screen);
  AddGameLogo(screen);

  auto& loading = screen.Add<game::LoadingScene>();
  const auto bar =
      ProgressBar(screen, "LoadingBar", theme::kYellow, theme::kPanel).Sized(400, 28).At(ui::kBottom, 0, 96);
  Text(screen, "boot.loading").Spaced(.2f).Above(bar);
  loading._sliderLoading = bar.control();
  loading._txtLoading = Text::Literal(screen, "LoadingText", {}).Colored(theme::kMuted).Below(bar).label();

  // Added last, so that it covers everything else while it lifts.
  const Panel veil = Panel(screen, "Veil", theme::kInk, 0).Bleeding();
  veil.Add<ui::CanvasGroup>();
  Play(veil, Clip("Lift").Animate("", kAlphaProperty, {{0, 1.f}, {kFadeSeconds, 0.f}}));
}

}  // namespace

engine::Template BrandSplashScene() { return {"BrandSplash", BuildBrandSplash}; }
engine::Template MakerSplashScene() { return {"MakerSplash", BuildMakerSplash}; }
engine::Template LoadingScreenScene() { return {"Loading", BuildLoadingScreen}; }

}  // namespace content
