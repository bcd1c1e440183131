/*
 * Makes the configured pop-ups at wake, then answers show requests. A request with an id goes
 * straight to that pop-up; one without gathers those that can be shown, takes the best forced one,
 * and falls back to a weighted draw. The request count that `ShowPopup` raises is what the pop-ups
 * measure their cooldowns by.
 */
#include "kits/popups/popups_controller.h"

#include "foundation/core/hullan_log.h"
#include "foundation/util/random/weighted_randomizer.h"
#include "sdk/monetization/analytics/common_events.h"
#include "sdk/monetization/monetization_manager.h"

namespace Velkor::Orvan::PopupsManager {
namespace {

using Configs = std::vector<const PopupConfig*>;

const PopupConfig* BestForced(const Configs& candidates) {
  const PopupConfig* best = nullptr;
  for (const PopupConfig* candidate : candidates) {
    if (candidate->popup->displayMode != PopupDisplayMode::ForcedIfAvailable) continue;
    // Only a strictly higher priority displaces the best so far: of 2, 5 and 5, the first 5 wins.
    if (!best || candidate->popup->showPriority > best->popup->showPriority) best = candidate;
  }
  return best;
}

// Negative weights count as 0. Weights 3, 1 and -2 sum to 4, giving chances of 3/4, 1/4 and none;
// a sum of 0 draws nothing.
const PopupConfig* DrawByWeight(const Configs& candidates) {
  foundation::WeightedRandomizer<const PopupConfig*> draw;
  for (const PopupConfig* candidate : candidates)
    draw.Add(std::max(candidate->popup->randomWeight, 0), candidate);
  engine::RandomGenerator dice;
  return draw.GetWeightsSum() > 0 ? draw.RandomElement(&dice) : nullptr;
}

}  // namespace

void PopupsController::OnWake() {
  for (PopupConfig& config : popupsConfig) {
    auto& copy = popupsRootTransform->Instantiate(config.popupTemplate);
    copy.SetActive(false);
    config.popup = copy.Require<Popup>();
    config.popup->Init();
    if (!_popupsById.emplace(config.id, config.popup).second) {
      throw std::invalid_argument(
          fmt::format("Popups can't have duplicate ids. Popup with Id \"{}\" already exists.", config.id));
    }
  }
}

void PopupsController::ShowPopup(const std::string& id, bool forceShow) {
  // Counted before anything is checked, so requests that show nothing also wear cooldowns down.
  ++_showPopupCounter;
  if (id.empty()) return ShowRandomPopup();
  Popup* popup = GetPopupById(id);
  if (!popup)
    return foundation::HullanLog::LogError(foundation::LogSource::PopupsManager, "No popup has the id", id);
  if (forceShow || popup->CanBeShown()) popup->Show();
}

void PopupsController::ShowGDPRPopup(const std::string& location) {
  MonetizationManager::Instance().DisplayGDPR(location);
}

void PopupsController::ShowRandomPopup() {
  const Configs candidates = GetDisplayablePopups();
  const PopupConfig* chosen = BestForced(candidates);
  if (!chosen) chosen = DrawByWeight(candidates);
  if (!chosen) return;
  chosen->popup->Show();
  CommonEvents::OpenMenu(chosen->id);
}

Configs PopupsController::GetDisplayablePopups() {
  Configs displayable;
  for (const PopupConfig& config : popupsConfig) {
    // Leaves out a config whose pop-up was never made, or whose repeated id maps to another
    // pop-up.
    const bool registered = config.popup && GetPopupById(config.id) == config.popup.get();
    if (registered && config.popup->CanBeShown()) displayable.push_back(&config);
  }
  return displayable;
}

Popup* PopupsController::GetPopupById(const std::string& id) {
  const auto found = _popupsById.find(id);
  return found == _popupsById.end() ? nullptr : found->second.get();
}

}  // namespace Velkor::Orvan::PopupsManager
