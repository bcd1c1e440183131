/*
 * Draws a row for one of the player's chests and drives its countdown. `Init` asks for the
 * application, which prices need, and `ShowChest` then picks the closed or the activated look. The
 * activated look starts a sequence that rereads the chest each second, so a shortened wait appears
 * at the next tick. At zero the sequence stops and the claim button takes over. Opening or
 * claiming hides the row once the service has succeeded.
 */
#include "sdk/progression/chests/user_chests_template.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/progression/ui/loaded_sprite.h"

namespace Hullan::Template::Chests::UserChests {
namespace {

using Velkor::ApplicationController;
using Velkor::Services::MetaGame::Chest::ChestControllerOffline;
using Velkor::Services::MetaGame::Chest::ChestSlots;
using Velkor::Services::UI::Scenix::LogFailure;
namespace chrono = std::chrono;

struct Parts {
  long long hours;
  long long minutes;
  long long seconds;
};

/// The hours of the day: whole days are left out.
Parts Split(chrono::milliseconds duration) {
  // Part seconds are cut off. 93,907 seconds, or 26 h 5 min 7 s, give 2, 5 and 7.
  const auto seconds = chrono::duration_cast<chrono::seconds>(duration).count();
  return {(seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60};
}

chrono::milliseconds Milliseconds(double milliseconds) {
  // Rounds to the nearest millisecond, so a rest of 0.4 ms counts as zero and ends the countdown.
  return chrono::milliseconds(std::llround(milliseconds));
}

template <class Widget>
void Show(const engine::Ref<Widget>& widget, bool shown) {
  // A scene may leave out a widget; an empty reference is passed over.
  if (widget) widget->object().SetActive(shown);
}

void Write(const engine::Ref<engine::ui::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void LogOpened(const char* firstLine, const ChestControllerOffline::Opened& opened) {
  engine::Log::Info("{}", firstLine);
  for (const auto& chest : opened) {
    for (const auto& product : chest->Content) {
      engine::Log::Info("Offered product : {} / {} / {}", product->ProductId, product->CategoryId,
                        product->Quantity);
    }
  }
}

}  // namespace

std::string CustomChestComponent::HoursAndMinutes(chrono::milliseconds duration) {
  const Parts parts = Split(duration);
  return fmt::format("{:02}h:{:02}m", parts.hours, parts.minutes);
}

std::string CustomChestComponent::HoursMinutesAndSeconds(chrono::milliseconds duration) {
  const Parts parts = Split(duration);
  return fmt::format("{:02}h:{:02}m:{:02}s", parts.hours, parts.minutes, parts.seconds);
}

void CustomChestComponent::Init(const std::shared_ptr<UserChest>& chest) {
  ChestComponent::Init(chest);
  ApplicationController::GetSelectedApplication(false)
      .Then(engine::Callback(this, &CustomChestComponent::ShowChest))
      .Catch(LogFailure);
}

void CustomChestComponent::ShowChest(const ApplicationController::Record& application) {
  // Stored before anything is drawn, because `Price` gives an empty text without it.
  _application = application;
  if (!_userChest) return;
  if (_userChest->IsActivated()) {
    DisplayActivatedChestUi();
  } else {
    DisplayDefaultChestUi();
  }
  Velkor::Services::UI::Scenix::ShowWhenLoaded(_userChest->GetIcon(), icon);
}

// The member pointer selects the price, to open or to accelerate. A price of 12.6 is written as
// "13", and an exception from the pricing becomes an empty label, so the rest of the row is still
// drawn.
std::string CustomChestComponent::Price(double (UserChest::*price)(const Velkor::Application&) const) const {
  if (!_application || !_userChest) return {};
  try {
    return fmt::format("{:.0f}", std::invoke(price, *_userChest, *_application));
  } catch (const std::exception&) {
    return {};
  }
}

void CustomChestComponent::DisplayDefaultChestUi() {
  Write(nbTimeBeforeUnlockFree, HoursAndMinutes(_userChest->GetTimeBeforeUnlockFree()));
  Write(nbCurrencyToOpen, Price(&UserChest::GetNbCurrencyToOpen));
}

void CustomChestComponent::DisplayActivatedChestUi() {
  // Comes before the remaining time is read, since it may move the chest's start.
  ChestSlots::KeepUpWithClock(ChestControllerOffline::GetMine(), _userChest);
  const double remaining = _userChest->GetTimeRemaining();
  Show(nbTimeRemaining, true);
  Show(openButton, true);
  if (remaining <= 0) {
    Show(claimButton, true);
  } else {
    Show(accelerateButton, true);
    Write(nbCurrencyToOpen, Price(&UserChest::GetNbCurrencyToAccelerate));
  }
  Write(nbTimeRemaining, kWaitPrefix + HoursMinutesAndSeconds(Milliseconds(remaining)));

  // Ends an earlier countdown first, so that showing this look twice leaves one sequence running.
  StopCountdown();
  // A row that is not running would count down unseen, with nothing to stop it.
  if (running()) {
    // The action stands before the delay, so the first update does not wait a second. At one round
    // per second the repeat count lasts about 68 years.
    _sequence = Velkor::Sequence::Create()
                    .AddAction(engine::Callback(this, &CustomChestComponent::UpdateTimeAndCurrencyInfos))
                    .AddRealTimeDelay(1);
    _sequence->RunRepeat(std::numeric_limits<int>::max());
  }
  Show(activationButton, false);
}

void CustomChestComponent::UpdateTimeAndCurrencyInfos() {
  ChestSlots::KeepUpWithClock(ChestControllerOffline::GetMine(), _userChest);
  const chrono::milliseconds remaining = Milliseconds(_userChest->GetTimeRemaining());
  if (remaining.count() == 0) {
    // The claim button is shown here because `ResetTimeAndCurrencyInfos` only hides the other
    // three.
    StopCountdown();
    Show(claimButton, true);
    ResetTimeAndCurrencyInfos();
    return;
  }
  Write(nbTimeRemaining, kWaitPrefix + HoursMinutesAndSeconds(remaining));
  Write(nbCurrencyToOpen, Price(&UserChest::GetNbCurrencyToAccelerate));
}

void CustomChestComponent::ResetTimeAndCurrencyInfos() {
  Write(nbTimeRemaining, kWaitPrefix + HoursMinutesAndSeconds(chrono::milliseconds(0)));
  Write(nbCurrencyToOpen, "0");
  Show(openButton, false);
  Show(accelerateButton, false);
  Show(activationButton, false);
}

void CustomChestComponent::StopCountdown() {
  // Clearing the sequence makes a second call harmless, as when the row is disabled after the wait
  // has ended.
  if (_sequence && _sequence->IsRunning()) _sequence->StopNow();
  _sequence.reset();
}

void CustomChestComponent::ActivateChest() {
  ChestComponent::ActivateChest();
  // Redraws only if the chest is activated when the service returns; otherwise the row keeps its
  // closed look.
  if (_userChest && _userChest->IsActivated()) DisplayActivatedChestUi();
}

void CustomChestComponent::OpenChest() {
  ChestControllerOffline::OpenWithCurrency(_userChest)
      .Then([self = engine::Ref(this)](const ChestControllerOffline::Opened& opened) {
        LogOpened("YEAHH ! Open chest with currency", opened);
        // Hiding the row also stops its countdown, through `OnDisabled`. After a failure the row
        // stays, so the player can try again.
        if (self) self->object().SetActive(false);
      })
      .Catch(LogFailure);
}

void CustomChestComponent::ClaimChest() {
  ChestControllerOffline::ClaimOne(_userChest)
      .Then([self = engine::Ref(this)](const ChestControllerOffline::Opened& opened) {
        LogOpened("YEAHH ! Open chest with Claim method", opened);
        // The row may be gone when the reply comes; the content is logged either way.
        if (self) self->object().SetActive(false);
      })
      .Catch(LogFailure);
}

}  // namespace Hullan::Template::Chests::UserChests
