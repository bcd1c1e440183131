/*
 * Checks the running game and its saved files against rules that must hold however it is played,
 * and throws at the first one broken. CheckSoundness picks its checks by the state the game is in,
 * so it can be called at any moment, even before there is a game controller. CheckStore looks only
 * at files on disk.
 */
#include "tools/driver/soundness.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/probe.h"
#include "foundation/cache/data_cache.h"
#include "game/audio/sound_controller.h"
#include "game/flow/coins_controller.h"
#include "game/flow/game_controller.h"
#include "game/race/course/pattern_behaviour.h"
#include "game/race/course/pattern_controller.h"
#include "sdk/core/account/account.h"
#include "sdk/core/account/session.h"

namespace driver {
namespace {

using engine::Time;

/// A button of each screen that belongs between races.
constexpr std::array kNotInARace{"SettingsButton",  "CloseSettings",      "ShopScreen/Back",
                                 "ChestTile/Chest", "RewardedCard/Close", "free_item.no_thanks",
                                 "Later",           "Continue",           "NoThanks"};

// The message is built by the caller even when the check holds, so it must be cheap and valid in
// both cases.
void Expect(bool holds, std::string_view failure) {
  if (!holds) throw std::runtime_error(std::string(failure));
}

void CheckCourseAndMusic(const game::GameController& game) {
  const bool daily = game.IsDailyModeActive();
  const game::PatternController& courses = *game._patternController;
  // Exactly one of the two parents may be active, and it must be the one of the current mode.
  Expect(courses._dailyParentTransf->active() == daily && courses._normalParentTransf->active() != daily,
         "The race is on the other mode's course");
  Expect(!daily || courses._dailyParentTransf->GetAllInChildren<game::PatternBehaviour>().size() == 1,
         "The daily race has not exactly one course");

  const game::SoundController& sound = *game::SoundController::Instance();
  Expect(sound._audioSourceBgm->clip() == (daily ? sound._audioClipDaily : sound._audioClipClassic),
         "The music is the other mode's");
  Expect(!sound._audioSourceBgm->mute, "An ad has left the music off");
}

void CheckRace(const game::GameController& game) {
  CheckCourseAndMusic(game);
  for (const char* button : kNotInARace)
    Expect(!engine::ui::CanTap(button), fmt::format("\"{}\" can be tapped during a race", button));
  // Another time scale is accepted only while the exit dialog exists.
  Expect(Time::scale() == 1 || engine::Scenes::FindObject("ExitDialog"),
         "The race does not run at its own pace");
}

void CheckMenu() {
  Expect(Time::scale() == 1 && Time::step() == Time::kDefaultStep, "Time was not given back to the menu");
  // The shop and the chest room are excused from the fog and camera checks below, but not from the
  // time check above.
  if (engine::Scenes::FindObject("ShopScreen") || engine::Scenes::FindObject("ChestRoomScreen")) return;
  Expect(engine::Fog::Current().enabled, "The fog was not given back to the menu");
  Expect(engine::Camera::Main() && engine::Camera::Main()->cullingMask != 0,
         "The menu does not show the world");
}

// Only a profile that is there already: looking for it would make one.
void CheckWallets() {
  // Without a session id the profile is looked up under LOCAL.
  if (!Velkor::DataCache::Find(sdk::User::CACHE_KEY + sdk::Session::Instance().Id.value_or("LOCAL"))) return;
  for (const auto& wallet : sdk::Account::GetMyLocalProfile()->GetWallets())
    Expect(wallet.Amount >= 0, fmt::format("A wallet holds {}", wallet.Amount));
}

}  // namespace

void CheckSoundness() {
  // Comes before the early return, so wallets are checked without a game controller too.
  CheckWallets();
  const auto* game = game::GameController::Instance();
  if (!game) return;
  Expect(game::CoinsController::Instance()->GetCurrentCoins() >= 0, "The balance is negative");
  if (game->IsInGame()) CheckRace(*game);
  if (game->IsInMenu()) CheckMenu();
}

void CheckStore(const std::filesystem::path& folder, bool settled) {
  // Goes through subfolders as well; a folder that does not exist makes the iterator throw.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    Expect(entry.path().filename().string().find(".unreadable") == std::string::npos,
           fmt::format("A save was found unreadable, and set aside as {}", entry.path().filename().string()));
  }
  const auto store = engine::ReadFile(folder / "preferences.json");
  // With exceptions turned off, parse returns a discarded value for broken text, which is not an
  // object and so fails here like a bare array or number would. A store that could not be read at
  // all passes, as does any content while settled is false, when a write may still be under way.
  Expect(!settled || !store || nlohmann::json::parse(*store, nullptr, false).is_object(),
         "The store does not read back whole");
}

}  // namespace driver
