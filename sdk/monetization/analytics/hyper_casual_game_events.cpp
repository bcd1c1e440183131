/*
 * Counts play by mode and reports each game from start to end. StartGame remembers the game and
 * raises one counter: retries if the level is already cleared, attempts if not. EndGame reports on
 * that remembered game, and only a COMPLETE on an uncleared level moves the cleared mark up and
 * sets the attempts to zero. The counts are read from the cache when Progress is made and written
 * back in EndGame, so a start alone saves nothing.
 */
#include "sdk/monetization/analytics/hyper_casual_game_events.h"

#include "engine/core/engine.h"
#include "foundation/cache/data_cache.h"
#include "foundation/cache/saved_count.h"
#include "foundation/core/hullan_log.h"
#include "foundation/tasks/game_timer.h"
#include "foundation/util/collections/dictionary_extensions.h"
#include "sdk/monetization/analytics/catalogue.h"

namespace Velkor::Services::ExternalServices::Analytics {
namespace {

using Catalogue::SendDerived;
using Tools::Scenix::GameTimer;
using Counts = foundation::OrderedMap<int>;

constexpr const char* kCacheKey = "HC_GAME_EVENTS_CACHEKEY";
constexpr const char* kNone = "NONE";
// Below level 0, so that a new mode has not cleared even that one.
constexpr int kNothingCleared = -1;

struct Game {
  EventParameters Where() const { return {{"mode", mode}, {"level", level}}; }

  std::string mode;
  int level = 0;
  float startTime = 0;
};

Counts LoadCounts(std::string_view section) {
  Counts counts;
  const JSONNode stored = DataCache::GetJSONObject(kCacheKey)[section];
  // The mark for nothing cleared is valid although negative, so it is kept as it stands; other
  // values go through SavedCount.
  for (const auto& [key, count] : stored.AsObject())
    counts.Set(key, count.ToInt() == kNothingCleared ? kNothingCleared : foundation::SavedCount(count));
  return counts;
}

JSONObject ToJSON(const Counts& counts) {
  return Tools::Extensions::DictionnaryExtensions::ConvertToJSON(counts);
}

struct Progress {
  // One mark covers all lower levels too: with 3 stored, levels 0 to 3 count as cleared and 4 does
  // not.
  bool HasCleared(const Game& game) const { return lastStageCleared.at(game.mode) >= game.level; }

  void Save() const {
    // The section names must match those that the fields below load from.
    DataCache::CacheJSONObject(kCacheKey, {{"numberOfRetries", ToJSON(numberOfRetry)},
                                           {"lastStageCleared", ToJSON(lastStageCleared)},
                                           {"numberOfAttempt", ToJSON(numberOfAttempt)}});
  }

  /// By mode and level, "classic3"; the other two by mode.
  Counts numberOfRetry = LoadCounts("numberOfRetries");
  Counts lastStageCleared = LoadCounts("lastStageCleared");
  Counts numberOfAttempt = LoadCounts("numberOfAttempt");
  std::optional<Game> lastStarted;
};

std::string WithoutOuterBrackets(std::string text) {
  text.erase(text.find_last_not_of('(') + 1);
  return text.erase(0, text.find_first_not_of('('));
}

// Expects a level that is not cleared yet, so the mark can only rise. With level 2 cleared, a FAIL
// and then a COMPLETE on level 3 send attempts 1 and 2; the mark is then 3 and the count 0.
void EndAttempt(Progress& progress, const Game& game, COMPLETION_STATUS status) {
  int& attempts = progress.numberOfAttempt[game.mode];
  SendDerived(HyperCasualGameEvents::GAME_ATTEMPT, static_cast<float>(attempts), game.Where());
  if (status != COMPLETION_STATUS::COMPLETE) return;
  SendDerived(HyperCasualGameEvents::GAME_REACHED, 1, game.Where());
  progress.lastStageCleared[game.mode] = game.level;
  // Only after the count has been sent, since attempts refers to the stored number itself.
  attempts = 0;
  AnalyticsCenter::SetUserProperty(HyperCasualGameEvents::GAME_REACHED, game.level);
}

}  // namespace

void HyperCasualGameEvents::StartGame(const std::string& modeName, int level,
                                      const std::optional<std::string>& skinName,
                                      const EventParameters& customParameters) {
  auto& progress = engine::PerEngine<Progress>();
  const Game& game = progress.lastStarted.emplace(Game{modeName, level, GameTimer::GetTime()});
  // Has to come before HasCleared, which looks the mode up. A mark loaded from the cache is left
  // alone.
  if (!progress.lastStageCleared.contains(modeName)) progress.lastStageCleared.Set(modeName, kNothingCleared);
  int& attempts = progress.numberOfAttempt[modeName];
  int& retries = progress.numberOfRetry[modeName + std::to_string(level)];
  // Raises the stored number through a reference, so the parameters below carry the new one. With
  // level 3 of classic cleared, playing it again raises classic3 and leaves the attempts of
  // classic alone.
  ++(progress.HasCleared(game) ? retries : attempts);

  if (skinName) SendDerived(PLAY_SKIN, 1, {{"name", *skinName}});
  const EventParameters parameters = {{"mode", modeName},
                                      {"level", level},
                                      {"skin name", skinName.value_or(kNone)},
                                      {"attempt", attempts},
                                      {"retry", retries}};
  AnalyticsCenter::SendGamePlayEvent(GAME_STARTED, 1, Catalogue::WithCustom(parameters, customParameters));
}

void HyperCasualGameEvents::EndGame(COMPLETION_STATUS status, float score,
                                    const std::optional<std::string>& deathItem, int completion,
                                    const EventParameters& customParameters) {
  auto& progress = engine::PerEngine<Progress>();
  if (!progress.lastStarted) {
    return foundation::HullanLog::LogWarning(foundation::LogSource::Analytics,
                                             "EndGame without StartGame: nothing is sent");
  }
  const Game& game = *progress.lastStarted;
  const float seconds = GameTimer::GetTime() - game.startTime;

  const EventParameters parameters = {{"mode", game.mode},
                                      {"score", score},
                                      {"status", status == COMPLETION_STATUS::COMPLETE ? "COMPLETE" : "FAIL"},
                                      {"level", game.level},
                                      {"death item", WithoutOuterBrackets(deathItem.value_or(kNone))},
                                      {"completion", completion},
                                      {"time", seconds}};
  AnalyticsCenter::SendGamePlayEvent(GAME_ENDED, 1, Catalogue::WithCustom(parameters, customParameters));
  SendDerived(GAME_SCORE, 1, Catalogue::WithCustom(game.Where(), {{"score", score}}));
  // The game that first clears a level still comes out as an attempt, as the mark moves only in
  // EndAttempt.
  if (progress.HasCleared(game)) {
    SendDerived(GAME_RETRY, 1, game.Where());
  } else {
    EndAttempt(progress, game, status);
  }
  // Comes after EndAttempt, so that a newly cleared level is saved with the rest.
  progress.Save();
  SendDerived(GAME_TIME, seconds, game.Where());
}

}  // namespace Velkor::Services::ExternalServices::Analytics
