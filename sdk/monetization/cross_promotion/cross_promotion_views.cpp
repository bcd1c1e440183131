/*
 * Drives the places on screen that show promotions, in two ways. `CrossPromotionBehaviour` asks
 * the controller for a record once and passes it to a subclass to draw. `CrossPromotionMediasView`
 * asks the manager on each enabling, and keeps the record and its promotion id for hiding and for
 * clicks. Answers arrive through promises, so the callbacks test a reference to the view before
 * they touch it. The hooks before and after loading let a subclass hide its own parts and then
 * reveal them.
 */
#include "sdk/monetization/cross_promotion/cross_promotion_views.h"

#include "engine/core/time.h"
#include "engine/render/render_texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/core/hullan_log.h"
#include "sdk/monetization/analytics/analytics_center.h"
#include "sdk/monetization/cross_promotion/cross_promotion_controller.h"
#include "sdk/monetization/cross_promotion/cross_promotion_manager.h"
#include "sdk/monetization/cross_promotion/web_links.h"

namespace Velkor::Services::CrossPromotion {
namespace {

using foundation::HullanLog;
using foundation::LogSource;

void Warn(const std::string& text) { HullanLog::LogWarning(LogSource::CrossPromotion, text); }

// Scene references may be left unset; such a part is passed over, here and in `SetActive`.
template <class T>
void Enable(const engine::Ref<T>& component, bool enabled) {
  if (component) component->SetEnabled(enabled);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

/// The size of the canvas that the widget lies in.
engine::Vec2 ScreenOf(const engine::ui::Widget& widget) {
  // Climbs through all the parents and keeps the last widget met, so objects without one do not
  // end the search. A widget with none above it gives its own size.
  const engine::ui::Widget* top = &widget;
  for (auto* parent = widget.object().parent(); parent; parent = parent->parent()) {
    if (const auto* above = parent->Get<engine::ui::Widget>()) top = above;
  }
  return top->size();
}

}  // namespace

void CrossPromotionBehaviour::OnEnabled() {
  if (alreadyEnabled) return;
  // Set before the request, so a failed one is not repeated when the place is enabled again.
  alreadyEnabled = true;
  Enable(Image, false);
  Enable(Button, false);
  BeforeLoading();
  IsLoading = true;
  const engine::Ref<CrossPromotionBehaviour> self(this);
  CrossPromotionController::GetRandomCrossPromo(adsFormat).Then(
      [self](const Record& promotion) {
        if (self) self->Displayed(promotion);
      },
      [self](const engine::Error& error) {
        if (self) self->Failed(error.message());
      });
}

void CrossPromotionBehaviour::Displayed(const Record& promotion) {
  // An empty list gives a blank record, which has nothing to show.
  if (!promotion->AdsFormatEnum || !promotion->FormatConfig) return Failed("No cross promotions");
  // Kept before `DisplayAds`, because `ResizeElement`, which a subclass may call from there, does
  // nothing without it.
  _promotion = promotion;
  DisplayAds(promotion);
}

void CrossPromotionBehaviour::Failed(const std::string& why) {
  Warn(why);
  // The hook runs while `IsLoading` is still true.
  FailedPromotion();
  IsLoading = false;
}

void CrossPromotionBehaviour::OnClickAds() {
  // Called without format or creative, so the site id is this application's alone. With no
  // promotion or link, neither the event nor the browser follows.
  const auto url = _promotion ? _promotion->ClickTrackingLinks.GetURL() : std::nullopt;
  if (!url) return;
  AnalyticsCenter::SendGamePlayEvent("CROSSPROMO_CLICKED", 1,
                                     {{"APP_NAME", _promotion->Name}, {"TYPE", _promotion->AdsFormat}});
  OpenWebAddress(*url);
}

void CrossPromotionBehaviour::ResizeElement(engine::ui::Widget& widget) const {
  if (!_promotion || !_promotion->FormatConfig) return;
  const engine::Vec2 format(_promotion->FormatConfig->Width, _promotion->FormatConfig->Height);
  // Guards the divisions below; a format without a real size leaves the widget as it is.
  if (format.x <= 0 || format.y <= 0) return;
  const engine::Vec2 screen = ScreenOf(widget);
  // The tighter side decides, which keeps the proportions. A 400 by 500 format on a 1000 by 1000
  // screen, with both scales 0.8, gives min(2, 1.6) = 1.6, so 640 by 800.
  const float factor = std::min(widthScale * screen.x / format.x, heightScale * screen.y / format.y);
  widget.SetSize(format * factor);
}

void CrossPromotionMediasView::OnEnabled() {
  Enable(videoContainer, false);
  Enable(image, false);
  auto* manager = CrossPromotionManager::Instance();
  // Leaves before the hook, so without a manager a subclass's parts stay as the scene set them.
  if (!manager) return;
  BeforeLoadingCrossPromo();
  const engine::Ref<CrossPromotionMediasView> self(this);
  manager->CheckAndShowCrossPromo(crossPromoFormat, location)
      .Then(
          [self](const std::shared_ptr<CrossPromotionModel>& record) {
            if (self) self->Show(record);
          },
          [](const engine::Error& error) { Warn(error.message()); });
}

void CrossPromotionMediasView::Show(const std::shared_ptr<CrossPromotionModel>& record) {
  PromotedApplication = record;
  // Copied because the record is shared, and a later show may stamp another id on it while this
  // view still has its own to hide.
  _crossPromoId = record->LoadedCrossPromoId;
  if (record->FormatConfig && record->FormatConfig->IsVideo && videoContainer) {
    if (auto* manager = CrossPromotionManager::Instance(); manager && !videoContainer->texture()) {
      // A container that already has a texture keeps it.
      videoContainer->SetTexture(manager->texture);
    }
    videoContainer->SetEnabled(true);
  } else if (image) {
    const std::string creative = record->GetRandomCreativeId();
    const auto* found = record->Creatives.Find(creative);
    // Leaves before `AfterCrossPromoIsLoaded`, so with no creative to show a subclass's parts stay
    // hidden.
    if (!found) return;
    image->SetEnabled(true);
    // The view shows the picture when it is shipped; without it, the image keeps what the scene gave it.
    (*found)->GetSprite().Then(
        [image = image](const CrossPromotionCreative::SpritePointer& sprite) {
          if (image) image->SetSprite(sprite);
        },
        [](const engine::Error& error) { Warn(error.message()); });
  }
  AfterCrossPromoIsLoaded();
}

void CrossPromotionMediasView::OnDisabled() {
  // Nothing to hide until a first record has arrived.
  if (!PromotedApplication) return;
  if (auto* manager = CrossPromotionManager::Instance()) manager->HideCrossPromo(_crossPromoId);
}

void CrossPromotionMediasView::GoToStore() {
  if (!PromotedApplication) return;
  if (auto* manager = CrossPromotionManager::Instance()) {
    manager->ClickGoToStore(*PromotedApplication, _crossPromoId, resumeOverlay);
  }
}

void CrossPromotionMediasView::ClickToResume() {
  if (!resumeOverlay) return Warn("Need to defined a resumeOverlay in the CrossPromotionMediasView script");
  // Ends the hold begun by the manager's click. Time goes to 1, not to whatever scale it had
  // before.
  engine::Time::SetScale(1);
  resumeOverlay->SetActive(false);
}

// If no record comes these parts stay hidden, as only `AfterCrossPromoIsLoaded` brings them back.
void CrossPromotionSquare::BeforeLoadingCrossPromo() {
  SetActive(whiteContainer, false);
  Enable(gameTitle, false);
  Enable(shadow, false);
  SetActive(adIcon, false);
  SetActive(velkorLogoBackground, false);
}

void CrossPromotionSquare::AfterCrossPromoIsLoaded() {
  if (gameTitle) {
    // The record is set by now: `Show` stores it before it calls this hook.
    gameTitle->SetText(PromotedApplication->Name);
    gameTitle->SetEnabled(true);
  }
  SetActive(whiteContainer, true);
  Enable(shadow, true);
  if (crossPromoFormat == CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434) {
    SetActive(adIcon, true);
    SetActive(velkorLogoBackground, true);
  }
}

}  // namespace Velkor::Services::CrossPromotion
