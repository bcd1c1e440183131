/*
 * Reports menus and sessions through the centre. Opening or closing a menu first runs
 * CountSession, which raises the saved session count once per engine and reports it with the
 * network state, ahead of the menu's own event. The last opened menu and its time are shared
 * state: OpenMenu writes them and CloseMenu measures from the time.
 */
#include "sdk/monetization/analytics/common_events.h"

#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "foundation/cache/data_cache.h"
#include "foundation/cache/saved_count.h"
#include "foundation/tasks/game_timer.h"
#include "sdk/monetization/analytics/catalogue.h"

namespace Velkor::Services::ExternalServices::Analytics {
namespace {

using Tools::Scenix::GameTimer;

constexpr const char* kCacheKey = "COMMON_EVENTS_CACHEKEY";

struct Session {
  bool counted = false;
  int sessionCount = 0;
  std::string lastOpenedMenuName;
  float lastOpenedMenuTime = 0;
};

Session& session() { return engine::PerEngine<Session>(); }

void CountSession() {
  // The flag is set before anything is sent, so each later call ends here. With 4 saved, this run
  // is session 5.
  if (std::exchange(session().counted, true)) return;
  session().sessionCount = foundation::SavedCount(DataCache::GetJSONObject(kCacheKey)["sessionCount"]) + 1;
  DataCache::Keep(kCacheKey, {{"sessionCount", session().sessionCount}});
  CommonEvents::Reachability();
  CommonEvents::SessionCountEvent();
}

}  // namespace

void CommonEvents::OpenMenu(const std::string& menu) {
  CountSession();
  // Must come before the two assignments, or the time would run from the new menu: opened at 10 s
  // and followed at 25 s, the old one gets 15.
  if (!session().lastOpenedMenuName.empty()) CloseMenu(session().lastOpenedMenuName);
  session().lastOpenedMenuName = menu;
  session().lastOpenedMenuTime = GameTimer::GetTime();
  AnalyticsCenter::SendGamePlayEvent("open menu", 1, {{"name", menu}});
}

void CommonEvents::CloseMenu(const std::string& menu) {
  CountSession();
  const float seconds = GameTimer::GetTime() - session().lastOpenedMenuTime;
  AnalyticsCenter::SendGamePlayEvent("close menu", seconds, {{"name", menu}, {"time", seconds}});
}

void CommonEvents::Reachability() {
  const char* status =
      engine::CurrentHost().NetworkReachable() ? "ReachableViaLocalAreaNetwork" : "NotReachable";
  AnalyticsCenter::SendGamePlayEvent("reachability", 1, {{"status", status}});
}

void CommonEvents::SessionCountEvent() {
  Catalogue::SendDerived("session count", static_cast<float>(session().sessionCount));
  AnalyticsCenter::SetUserProperty("session count", session().sessionCount);
}

void CommonEvents::SessionTimeEvent() {
  AnalyticsCenter::SendGamePlayEvent("session time", GameTimer::GetTime());
}

}  // namespace Velkor::Services::ExternalServices::Analytics
