/*
 * Draws one day of the reward series and lets the player claim it. Init stores the record through
 * the base class, then fills in the day, name, icon and state, and the record's State decides what
 * each of these shows. Only a claimable day gets a click handler, which leads to Claim; a
 * successful claim writes the new state into the shared record and recolours the button. Names and
 * claims are answered later, so their handlers hold Refs and check them before touching the scene.
 */
#include "sdk/progression/daily_rewards/template/custom_daily_reward_component.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/core/media/media.h"
#include "sdk/progression/daily_rewards/daily_reward_controller.h"
#include "sdk/progression/ui/loaded_sprite.h"

namespace Velkor::Template::DailyRewards {
namespace {

using Services::MetaGame::DailyRewards::DailyRewardController;
using Services::UI::Scenix::ShowWhenLoaded;
using STATE = Services::MetaGame::DailyRewards::Model::DailyRewardProduct::STATE;

constexpr engine::Color kClaimable = engine::Color::Hex(0x20bf6b);
constexpr engine::Color kClaimed{.5f, .5f, .5f, 1};
constexpr engine::Color kMissed = engine::Color::Hex(0xb33939);

}  // namespace

void CustomDailyRewardComponent::Init(Reward dailyRewardProduct, int index) {
  // Must come first: the calls below read DailyRewardProduct and Index, and the parameter is empty
  // after the move.
  DailyRewardComponent::Init(std::move(dailyRewardProduct), index);
  if (Day) Day->SetText("Day " + std::to_string(Index));
  ShowName();
  ShowIcon();
  ShowState();
}

void CustomDailyRewardComponent::ShowName() {
  if (DailyRewardProduct->State == STATE::UNAVAILABLE) {
    if (Name) Name->object().SetActive(false);
    return;
  }
  DailyRewardProduct->Product->GetName(false)
      .Then([name = Name](const std::string& text) {
        if (name) name->SetText(text);
      })
      .Catch([](const engine::Error& error) { engine::Log::Info("{}", error.message()); });
}

void CustomDailyRewardComponent::ShowIcon() {
  if (DailyRewardProduct->State == STATE::UNAVAILABLE) {
    // The product's own icon is not asked for here, so a day that is still out of reach does not
    // give away its reward.
    ShowWhenLoaded(sdk::Media::GetSprite(UNAVAILABLE_PICTURE_URL), RewardIcon);
  } else {
    ShowWhenLoaded(DailyRewardProduct->Product->GetIcon(false), RewardIcon);
  }
}

// Runs from Init only. After a claim the row is not passed through here again; Claim sets the
// colour itself.
void CustomDailyRewardComponent::ShowState() {
  switch (DailyRewardProduct->State) {
    case STATE::CLAIMABLE:
      SetClaimColor(kClaimable);
      if (ClaimButton) ClaimButton->OnClick.Add(*this, &CustomDailyRewardComponent::Claim);
      break;
    case STATE::CLAIMED:
      SetClaimColor(kClaimed);
      break;
    case STATE::UNAVAILABLE:
      HideClaimButton();
      break;
    case STATE::MISSED:
      if (DailyRewardRow) {
        if (auto* background = DailyRewardRow->Get<engine::ui::Image>()) background->SetColor(kMissed);
      }
      HideClaimButton();
      break;
  }
}

void CustomDailyRewardComponent::Claim() {
  // The button of a claimed day stays to be seen, and a tap on it, or a second tap while the claim is under
  // way, asks nothing.
  if (_claiming || DailyRewardProduct->State != STATE::CLAIMABLE) return;
  // Set before the request so that a second tap returns above. The Finally step clears it after
  // success and failure alike, so a failed claim, whose state is still CLAIMABLE, can be tried
  // again.
  _claiming = true;
  DailyRewardController::Claim(DailyRewardProduct)
      .Then(
          [self = engine::Ref(*this), reward = DailyRewardProduct](const DailyRewardController::Product&) {
            // The record is captured apart from the row, so it becomes CLAIMED even if the row was
            // destroyed meanwhile, for instance by a refresh of the list.
            reward->SetState(STATE::CLAIMED);
            if (self) self->SetClaimColor(kClaimed);
          },
          [](const engine::Error& error) { engine::Log::Error("{}", error.message()); })
      .Finally([self = engine::Ref(*this)] {
        if (self) self->_claiming = false;
      });
}

void CustomDailyRewardComponent::SetClaimColor(engine::Color color) const {
  if (!ClaimButton) return;
  // A button whose object carries no Image keeps its look.
  if (auto* image = ClaimButton->object().Get<engine::ui::Image>()) image->SetColor(color);
}

void CustomDailyRewardComponent::HideClaimButton() const {
  if (ClaimButton) ClaimButton->object().SetActive(false);
}

}  // namespace Velkor::Template::DailyRewards
