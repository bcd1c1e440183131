#include "sdk/progression/achievements/model/achievements_catalogue.h"

#include <array>
#include <optional>

#include "engine/core/engine.h"
#include "foundation/cache/data_cache.h"
#include "foundation/core/hullan_log.h"
#include "foundation/net/streaming_assets.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/core/request/velkor_error.h"

namespace Velkor::Services::MetaGame::Achievements::Model {
namespace {

using Catalogue = AchievementsCatalogue::Catalogue;
using foundation::HullanLog;
using foundation::LogSource;
using Libs::JSON::JSONObjectClass;
using Tools::Scenix::StreamingAssets;

struct Side {
  Catalogue instance;
  std::optional<Promise<Catalogue>> loading;
  /// Whether `loading` asks the backend alone.
  bool fetching = false;
  /// How many times the backend was asked: only the latest answer takes the shared catalogue's place.
  int fetches = 0;
};

Side& SideOf(bool isAdmin) { return engine::PerEngine<std::array<Side, 2>>()[isAdmin ? 1 : 0]; }

std::string RecordKey(const std::string& id, bool isAdmin) {
  return (isAdmin ? Achievement::ADMIN_CACHE_KEY_PREFIX : Achievement::CACHE_KEY_PREFIX) + id;
}

/// The records that the id list names, however old.
void ReadRecords(AchievementsCatalogue& catalogue, bool isAdmin) {
  DataCache::Entry keys;
  DataCache::GetJSONArray(AchievementsCatalogue::KEYS_CACHE_KEY, keys);
  if (!keys || !keys->GetJSONArray()) return;
  for (const JSONNode& element : keys->GetJSONArray()) {
    if (!element.IsString()) continue;
    const std::string id = element.ToText();
    DataCache::Entry entry;
    auto record = DataCache::GetOne<Achievement>(RecordKey(id, isAdmin), entry);
    if (!entry) {
      catalogue.IsOutDated = true;
      continue;
    }
    if (!entry->IsValid()) catalogue.IsOutDated = true;
    if (!record) record = entry->Extract<Achievement>(id);
    if (!record) {
      catalogue.IsOutDated = true;
      continue;
    }
    catalogue.Achievements.Set(id, record);
    catalogue.IsEmpty = false;
  }
}

/// The catalogue of the older single entry, stored anew record by record; null when there is none.
Catalogue ReadOldFormat(bool isAdmin) {
  try {
    DataCache::Entry entry;
    DataCache::GetJSONArray(
        isAdmin ? AchievementsCatalogue::ADMIN_CACHE_KEY : AchievementsCatalogue::CACHE_KEY, entry);
    if (!entry) return nullptr;
    const JSONArray data = entry->GetJSONArray();
    if (!data || data.Count() == 0) return nullptr;
    const JSONObject object = data[0].AsObject();
    if (!object) throw std::runtime_error("The old achievements are no object");
    auto old = std::make_shared<AchievementsCatalogue>(object);
    old->IsOutDated = !entry->IsValid();
    old->Save(isAdmin);
    return old;
  } catch (const std::exception& error) {
    HullanLog::LogWarning(LogSource::Achievements, "Could not load old achievement data format");
    HullanLog::Log(LogSource::Achievements, error.what());
    return nullptr;
  }
}

/// The backend's catalogue, which becomes the side's shared one.
Promise<Catalogue> Fetch(bool isAdmin) {
  const int fetch = ++SideOf(isAdmin).fetches;
  return DataLoader::GetOne<JSONObjectClass>(
             {.route = isAdmin ? "/admin/achievements/get" : "/achievements/get", .adminUse = isAdmin})
      .Then([isAdmin, fetch](const std::shared_ptr<JSONObjectClass>& reply) {
        // Read here rather than by the loader, which would take a missing member for an empty catalogue.
        if (!reply || !reply->Data["achievements"].IsObject()) {
          throw VelkorError(ERROR_STATUS::UNKNOWN_ERROR, "The backend's \"achievements\" is no object");
        }
        const auto fetched = std::make_shared<AchievementsCatalogue>(reply->Data["achievements"].AsObject());
        // A refresh that answers after a later request, such as the back office's forced one, is older.
        if (SideOf(isAdmin).fetches != fetch) return fetched;
        SideOf(isAdmin).instance = fetched;
        fetched->Save(isAdmin);
        return fetched;
      });
}

Promise<JSONObject> ReadFile() {
  return StreamingAssets::GetObject(AchievementsCatalogue::FILE_PATH).Catch([](const engine::Error& error) {
    HullanLog::Log(LogSource::Achievements, error.message());
    return JSONObject(nullptr);
  });
}

Promise<Catalogue> Load(bool isAdmin, bool isInit) {
  auto catalogue = std::make_shared<AchievementsCatalogue>();
  ReadRecords(*catalogue, isAdmin);
  if (catalogue->IsEmpty) {
    if (auto old = ReadOldFormat(isAdmin)) catalogue = old;
  }

  std::optional<Promise<Catalogue>> refresh;
  if (catalogue->IsEmpty || catalogue->IsOutDated) {
    refresh = Fetch(isAdmin);
    // Only a load without any local copy waits for it; this edition refuses it.
    refresh->Catch([](const engine::Error& error) {
      HullanLog::Log(LogSource::Achievements, "The achievements were not refreshed: " + error.message());
    });
  }
  if (!catalogue->IsEmpty) {
    SideOf(isAdmin).instance = catalogue;
    if (!isInit) return Promise<Catalogue>::Resolved(catalogue);
  }
  return ReadFile().Then([catalogue, isAdmin, isInit, refresh](const JSONObject& file) {
    if (!file && catalogue->IsEmpty) return *refresh;
    catalogue->Init(file, true, isInit);
    SideOf(isAdmin).instance = catalogue;
    catalogue->Save(isAdmin);
    return Promise<Catalogue>::Resolved(catalogue);
  });
}

}  // namespace

Catalogue AchievementsCatalogue::Instance(bool isAdmin) { return SideOf(isAdmin).instance; }

Promise<Catalogue> AchievementsCatalogue::Get(bool isAdmin, bool forceReset, bool isInit) {
  Side& side = SideOf(isAdmin);
  if (!forceReset && side.instance) return Promise<Catalogue>::Resolved(side.instance);
  // Only the back office's forced load asks the backend alone. Any other load reads the copies here, as the
  // one under way does, and a second would make a catalogue of other records: it shares that one. The
  // forced load shares only a load of its kind, and otherwise waits for the one under way, lest that one
  // end later and take the backend's place.
  const bool fetches = isAdmin && forceReset;
  if (side.loading && side.loading->pending()) {
    if (!fetches || side.fetching) return *side.loading;
    const auto fetch = [] { return Get(true, true, false); };
    return side.loading->Then([fetch](const Catalogue&) { return fetch(); },
                              [fetch](const engine::Error&) { return fetch(); });
  }
  const Promise<Catalogue> load = fetches ? Fetch(true) : Load(isAdmin, isInit);
  side.loading = load;
  side.fetching = fetches;
  return load;
}

void AchievementsCatalogue::Save(bool isAdmin) const {
  const JSONArray ids;
  for (const auto& [id, achievement] : Achievements) {
    ids.Add(id);
    achievement->Save(isAdmin);
  }
  DataCache::CacheJSONArray(KEYS_CACHE_KEY, ids);
  StreamingAssets::SaveObject(FILE_PATH, ToJSON());
}

std::shared_ptr<Achievement> AchievementsCatalogue::Find(const std::string& id) const {
  const auto* found = Achievements.Find(id);
  return found ? *found : nullptr;
}

void AchievementsCatalogue::RegisterActionToken(const std::string& achievementId, const std::string& actionId,
                                                const std::string& actionToken, int thresholdIndex) {
  const auto achievement = Find(achievementId);
  if (!achievement) {
    HullanLog::Log(LogSource::Achievements, "Achievement not found with id : " + achievementId);
    return;
  }
  achievement->RegisterActionToken(actionId, actionToken, thresholdIndex);
}

void AchievementsCatalogue::Init(const JSONObject& json, bool sortThresholds, bool keepUserData) {
  if (!json) return;
  if (!keepUserData) Achievements.clear();
  for (const auto& [id, value] : json) {
    if (!value.IsObject()) continue;
    const auto read = Achievement::Create(value.AsObject(), id, sortThresholds);
    if (const auto held = Find(id)) {
      held->Update(*read, keepUserData);
    } else {
      Achievements.Set(id, read);
    }
  }
  IsEmpty = false;
}

JSONObject AchievementsCatalogue::ToJSON() const {
  const JSONObject json;
  for (const auto& [id, achievement] : Achievements) json.Set(achievement->Id, achievement->ToJSON());
  return json;
}

}  // namespace Velkor::Services::MetaGame::Achievements::Model
