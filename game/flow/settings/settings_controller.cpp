/*
 * Reads and writes the panel's state where it lives, in the animator and the data cache, and keeps
 * no copy of its own. A toggle therefore stores the opposite of what its getter returns at that
 * moment.
 */
#include "game/flow/settings/settings_controller.h"

#include "foundation/cache/data_cache.h"

namespace game {
namespace {

using Velkor::DataCache;

constexpr engine::AnimatorId kStatus = "status";
// Saved settings are found by these keys; under a new name the getters would fall back to true.
constexpr const char* kSoundKey = "SoundEnabled";
constexpr const char* kHapticKey = "HapticEnabled";

}  // namespace

void SettingsController::ToggleSettings() {
  settingsAnimator->SetBool(kStatus, !settingsAnimator->GetBool(kStatus));
}

bool SettingsController::IsSoundEnabled() const { return DataCache::GetValue(kSoundKey, true).ToBool(); }
void SettingsController::ToggleSound() { DataCache::CacheValue(kSoundKey, !IsSoundEnabled()); }

bool SettingsController::IsHapticEnabled() const { return DataCache::GetValue(kHapticKey, true).ToBool(); }
void SettingsController::ToggleHaptic() { DataCache::CacheValue(kHapticKey, !IsHapticEnabled()); }

}  // namespace game
