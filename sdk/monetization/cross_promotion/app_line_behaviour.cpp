/*
 * Fills one hub row in two steps: the icon is requested first, and its arrival sets the sprite and
 * attaches the tap listener, which reports the click and then opens the tracking link.
 */
#include "sdk/monetization/cross_promotion/app_line_behaviour.h"

#include "engine/host/host.h"
#include "engine/net/url.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/core/hullan_log.h"
#include "sdk/monetization/analytics/analytics_center.h"
#include "sdk/monetization/cross_promotion/web_links.h"

namespace Velkor::Services::CrossPromotion {

void AppLineBehaviour::Init(std::shared_ptr<CrossPromotionModel> model) {
  // The row may be gone before the icon arrives, so the callback tests its reference, while the
  // captured shared pointer keeps the model alive.
  model->GetAppIcon()
      .Then([row = engine::Ref(this), model](const CrossPromotionModel::SpritePointer& icon) {
        if (row) row->ShowIcon(model, icon);
      })
      .Catch([](const engine::Error& error) {
        foundation::HullanLog::LogWarning(foundation::LogSource::CrossPromotion, error.message());
      });
}

void AppLineBehaviour::ShowIcon(const std::shared_ptr<CrossPromotionModel>& model,
                                const CrossPromotionModel::SpritePointer& icon) {
  if (Icon) Icon->SetSprite(icon);
  if (!button) return;
  // The tap is reported even when the model has no link to open.
  button->OnClick.Add([model] {
    AnalyticsCenter::SendGamePlayEvent("HUB_APP_CLICKED", 1,
                                       {{"APP_NAME", model->Name}, {"TYPE", model->AdsFormat}});
    if (const auto url = model->ClickTrackingLinks.GetURL()) OpenWebAddress(*url);
  });
}

}  // namespace Velkor::Services::CrossPromotion
