/*
 * Binds a list row to an achievement and opens the claim pop-up from it. Init keeps the record and
 * the pop-up and draws the row, while OnFirstFrame hooks up the click. OnClick asks for the next
 * threshold again instead of reusing the drawn one, since the shared record may have changed in
 * between.
 */
#include "sdk/progression/achievements/template/custom_achievement_component.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/progression/achievements/template/custom_achievement_popup_component.h"
#include "sdk/progression/ui/loaded_sprite.h"
#include "sdk/progression/ui/progress_bar_component.h"
#include "sdk/shop/shop_product_ref.h"

namespace Velkor::Template::Achievements {

void CustomAchievementComponent::OnFirstFrame() {
  auto* button = object().Get<engine::ui::Button>();
  // A template without a button of its own still gives a clickable row.
  if (!button) button = &object().Add<engine::ui::Button>();
  button->OnClick.Add(*this, &CustomAchievementComponent::OnClick);
}

void CustomAchievementComponent::Init(AchievementRecord achievement,
                                      engine::Ref<CustomAchievementPopupComponent> popup) {
  // Must come first: Achievement() below returns the record stored here.
  AchievementComponent::Init(std::move(achievement));
  _popup = popup;
  const auto threshold = Achievement()->GetNextThreshold();
  if (Name) Name->SetText(Achievement()->Name);
  if (ProgressBar) {
    if (auto* bar = ProgressBar->Get<Services::UI::Scenix::ProgressBarComponent>()) bar->Init(threshold);
  }
  if (threshold && threshold->Prize)
    Services::UI::Scenix::ShowWhenLoaded(threshold->Prize->GetIcon(false), RewardIcon);
}

void CustomAchievementComponent::OnClick() {
  if (!_popup)
    throw std::runtime_error("The AchievementPopupComponent was not found on the popup game object");
  // Nothing to claim, nor to show, for an achievement without thresholds.
  const auto threshold = Achievement() ? Achievement()->GetNextThreshold() : nullptr;
  if (!threshold) return;
  // Closing the pop-up rejects the promise, so a plain cancel also ends in the error handler,
  // which just logs it.
  _popup->Show(threshold).Then([] { engine::Log::Info("Calimed reward"); },
                               [](const engine::Error& error) { engine::Log::Info("{}", error.message()); });
}

}  // namespace Velkor::Template::Achievements
