/*
 * Assembles the interstitial under one object whose SceneCrossPromoInterstitial is handed the
 * camera, the ad's box, its view, the close control and the delay. The resume overlay comes from a
 * function that the demo page shares, so both places get the same button and the same hidden
 * start.
 */
#include "content/scenes/cross_promo_interstitial_scene.h"

#include "content/ui/builders.h"
#include "engine/render/camera.h"
#include "sdk/monetization/cross_promotion/cross_promotion_views.h"
#include "sdk/monetization/cross_promotion/scene_cross_promo_interstitial.h"

namespace content {
namespace {

using engine::SceneObject;
using Velkor::Services::CrossPromotion::CROSSPROMOTION_FORMAT;
using Velkor::Services::CrossPromotion::CrossPromotionInter;
using Velkor::Services::CrossPromotion::FormatOf;
using Velkor::Services::CrossPromotion::SceneCrossPromoInterstitial;

constexpr auto kFormat = CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570;
/// Long enough for a player to see what is promoted.
constexpr float kSecondsBeforeClosing = 3;

void Build(SceneObject& root) {
  SceneObject& top = root.AddChild("CrossPromoInterstitial");
  auto& interstitial = top.Add<SceneCrossPromoInterstitial>();

  SceneObject& cameraObject = top.AddChild("Interstitial Camera");
  auto& camera = cameraObject.Add<engine::Camera>();
  camera.clear = engine::Camera::Clear::SolidColor;
  camera.backgroundColor = theme::kInk;
  // Off at the start, since an active camera that clears to a solid colour would paint over the
  // game beneath; the component holds it from here on.
  cameraObject.SetActive(false);
  interstitial.InterstitialCamera = &camera;

  const Box screen = Screen(top, "Screen", Order::Native);
  Backdrop(screen, theme::kInk);

  const auto& format = FormatOf(kFormat);
  const Box ad = Box(screen, "Ad").Sized(format.width, format.height);
  auto& view = ad.Add<CrossPromotionInter>();
  view.crossPromoFormat = kFormat;
  view.location = "interstitial";
  auto& video = Box(ad, "Video").Add<ui::TextureImage>();
  view.videoContainer = &video;
  ad.Add<ui::Button>().OnClick.Add(view, &CrossPromotionInter::GoToStore);
  view.resumeOverlay = &AddCrossPromoResumeOverlay(screen, view);
  interstitial.adTransform = &ad.widget();
  interstitial.interstitialView = &view;

  // Placed on the screen beside the ad, not inside it, so that closing does not count as a tap on
  // the ad.
  const Button close = Button::OfIcon(screen, "Close", Symbol::Close).At(ui::kTopRight, -24, -24);
  close.OnClick(interstitial, &SceneCrossPromoInterstitial::CloseAd);
  interstitial.CloseButton = close.object();
  interstitial.timeAbleToCloseInter = kSecondsBeforeClosing;
}

}  // namespace

// The overlay is returned and not stored in the view: the caller has to set resumeOverlay itself.
SceneObject& AddCrossPromoResumeOverlay(SceneObject& parent,
                                        Velkor::Services::CrossPromotion::CrossPromotionMediasView& view) {
  const Panel overlay = Backdrop(parent).Named("Resume Overlay");
  Button::Blank(overlay, "Resume", Tone::Go)
      .OnClick(view, &Velkor::Services::CrossPromotion::CrossPromotionMediasView::ClickToResume)
      .AddText("Caption", "RESUME", theme::kLarge);
  overlay.object().SetActive(false);
  return overlay.object();
}

// The component's own constant names the scene, so code that loads it by SCENE_NAME finds it.
engine::Template CrossPromoInterstitialScene() { return {SceneCrossPromoInterstitial::SCENE_NAME, Build}; }

}  // namespace content
