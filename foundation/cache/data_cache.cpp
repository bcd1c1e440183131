/*
 * Keeps cache entries in a per-engine map and writes them as JSON text into the preferences. A
 * write changes the map at once and then the store, directly on the main thread or queued from
 * another. A read tries the map first, then parses the stored text and keeps the result in the
 * map. Beside the entries runs a list of the keys to purge at logout, which is stored under a key
 * of its own and loaded when the map is first needed.
 */
#include "foundation/cache/data_cache.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "foundation/core/hullan_log.h"
#include "foundation/tasks/main_thread_executor.h"

namespace Velkor::Services::DevTools::Cache {
namespace {

using engine::Preferences;
using Libs::JSON::JSONParseError;

// Runs while Memory is being built, so it must reach the store without calling memory(), as
// GetData does. An unreadable list is logged and taken as empty.
std::vector<std::string> ReadKeysToRemove() {
  try {
    return JSONNode::Parse(DataCache::GetData(DataCache::KEY_FOR_KEYS).value_or("")).ToTexts();
  } catch (const JSONParseError& error) {
    foundation::HullanLog::LogWarning(fmt::format("The cache's key list is unreadable: {}", error.what()));
    return {};
  }
}

struct Memory {
  void StoreKeysToRemove(DataCache::Environment environment) const {
    DataCache::StoreData(DataCache::KEY_FOR_KEYS, JSONArray::Of(keysToRemove).ToString(), environment);
  }

  /// By the bare key, whatever the environment.
  std::unordered_map<std::string, DataCache::Entry> entries;
  std::vector<std::string> keysToRemove = ReadKeysToRemove();
};

Memory& memory() { return engine::PerEngine<Memory>(); }

std::int64_t LifetimeOf(std::int64_t time, TIME_UNIT timeUnit) {
  const auto unit = static_cast<std::int64_t>(timeUnit);
  // Clamping before multiplying keeps the product within 64 bits: for seconds, longest is
  // 9223372036854775. A negative time stays negative, so -1 day becomes -86400000 and still means
  // for ever.
  const std::int64_t longest = std::numeric_limits<std::int64_t>::max() / unit;
  return std::clamp(time, -longest, longest) * unit;
}

void StoreText(const std::string& key, std::string text, bool keepOnLogout,
               DataCache::Environment environment) {
  Memory& cache = memory();
  DataCache::StoreData(key, std::move(text), environment);
  if (keepOnLogout || std::ranges::count(cache.keysToRemove, key) > 0) return;
  cache.keysToRemove.push_back(key);
  cache.StoreKeysToRemove(environment);
}

void Store(const std::string& key, bool keepOnLogout, DataCache::Environment environment) {
  // Looked up when the write runs, not when it was asked for: an entry that has left the map by
  // then is not stored, and two writes queued for one key both store the newer entry.
  const auto found = memory().entries.find(key);
  if (found == memory().entries.end()) return;
  StoreText(key, found->second->ToJSON().ToString(), keepOnLogout, environment);
}

}  // namespace

DataCache::Entry DataCache::ParseEntry(std::string_view text) {
  const JSONObject json = JSONNode::Parse(text).AsObject();
  if (!json) throw JSONParseError("A cache entry is not a JSON object");
  return std::make_shared<CachedData>(json);
}

std::optional<engine::StoredText> DataCache::GetStoredText(const std::string& key, Environment environment) {
  if (memory().entries.contains(key)) return std::nullopt;
  return Preferences::GetStoredText(GetCacheKey(key, environment));
}

DataCache::Entry DataCache::Adopt(const std::string& key, const Entry& parsed, const engine::StoredText& text,
                                  Environment environment) {
  auto& entries = memory().entries;
  // The texts are compared by address, so it is the stored object that counts and not equal
  // content. An entry that memory already has is left in place by try_emplace.
  const auto stored = Preferences::GetStoredText(GetCacheKey(key, environment));
  // Only the very text that was parsed: whatever was stored since is read anew.
  if (parsed && stored && &stored->str() == &text.str()) entries.try_emplace(key, parsed);
  return Find(key, environment);
}

void DataCache::CacheJSONArray(const std::string& key, const JSONArray& array, std::int64_t time,
                               TIME_UNIT timeUnit, bool keepOnLogout, Environment environment) {
  memory().entries[key] = std::make_shared<CachedData>(array, LifetimeOf(time, timeUnit), GetTimeStamp());
  // The copies captured here let the write run after the caller has returned.
  ExecuteOnMainThread([=] { Store(key, keepOnLogout, environment); });
}

void DataCache::CacheWrittenArray(const std::string& key, const JSONArray& array, std::string_view written,
                                  std::int64_t time, TIME_UNIT timeUnit, bool keepOnLogout,
                                  Environment environment) {
  const auto entry = std::make_shared<CachedData>(array, LifetimeOf(time, timeUnit), GetTimeStamp());
  memory().entries[key] = entry;
  // The written text is only a view, so it is used before this returns and not queued.
  StoreText(key, entry->TextWith(written), keepOnLogout, environment);
}

DataCache::Entry DataCache::Find(const std::string& key, Environment environment) {
  auto& entries = memory().entries;
  if (const auto found = entries.find(key); found != entries.end()) return found->second;

  const std::string text = GetData(key, environment).value_or("");
  if (text.empty()) return nullptr;
  try {
    return entries.emplace(key, ParseEntry(text)).first->second;
  } catch (const JSONParseError& error) {
    foundation::HullanLog::LogError(fmt::format("Error : {}", error.what()));
    // Once the entry is gone, later reads do not parse and log the same bad text again.
    RemoveOne(key, environment);
    return nullptr;
  }
}

JSONArray DataCache::GetJSONArray(const std::string& key, Entry& cachedData, Environment environment) {
  // Asked before Find, which puts a stored entry into memory and would make the answer true
  // whenever there is an entry.
  const bool wasInMemory = memory().entries.contains(key);
  cachedData = Find(key, environment);
  if (!cachedData || !cachedData->IsValid()) return nullptr;
  return wasInMemory ? cachedData->GetJSONArray().DeepCopy() : cachedData->GetJSONArray();
}

JSONArray DataCache::GetJSONArray(const std::string& key, Environment environment) {
  Entry entry;
  return GetJSONArray(key, entry, environment);
}

JSONObject DataCache::GetJSONObject(const std::string& key, Entry& cachedData, Environment environment) {
  cachedData = Find(key, environment);
  if (!cachedData || !cachedData->IsValid() || cachedData->Data.Count() == 0) return nullptr;
  return cachedData->Data[0].AsObject();
}

JSONObject DataCache::GetJSONObject(const std::string& key, Environment environment) {
  Entry entry;
  return GetJSONObject(key, entry, environment);
}

JSONNode DataCache::GetValue(const std::string& key, const JSONNode& defaultValue, Environment environment) {
  const JSONObject object = GetJSONObject(key, environment);
  return object ? object["value"] : defaultValue;
}

void DataCache::RemoveOne(const std::string& key, Environment environment) {
  if (!HasDataKey(key, environment)) return;
  // Memory changes at once; the store and the saved list follow together on the main thread, where
  // the list is written without this key.
  std::erase(memory().keysToRemove, key);
  memory().entries.erase(key);
  ExecuteOnMainThread([=] {
    DeleteKey(key, environment);
    memory().StoreKeysToRemove(environment);
  });
}

void DataCache::RemoveAll(Environment environment) {
  const auto& listed = memory().keysToRemove;
  // Goes over a copy, since RemoveOne erases from the very list being read.
  for (const std::string& key : std::vector(listed.rbegin(), listed.rend())) RemoveOne(key, environment);
}

void DataCache::ClearLists() { memory().entries.clear(); }

bool DataCache::HasDataKey(const std::string& key, Environment environment) {
  return Preferences::Has(GetCacheKey(key, environment));
}

std::optional<std::string> DataCache::GetData(const std::string& key, Environment environment) {
  return Preferences::GetText(GetCacheKey(key, environment));
}

void DataCache::StoreData(const std::string& key, std::string text, Environment environment) {
  Preferences::SetText(GetCacheKey(key, environment), std::move(text));
  Preferences::Save();
}

void DataCache::DeleteKey(const std::string& key, Environment environment) {
  Preferences::Delete(GetCacheKey(key, environment));
  Preferences::Save();
}

std::string DataCache::GetCacheKey(const std::string& key, Environment environment) {
  return NeedProdKey(key, environment) ? key : foundation::NameInEnvironment(key, environment);
}

// Where no environment is given, the current one decides.
bool DataCache::NeedProdKey(const std::string& key, Environment environment) {
  // These two say which environment is in use, so they cannot depend on it.
  return key == "WORKSPACE_SETTINGS" || key == "SYMBOLS" ||
         environment.value_or(foundation::GetEnvironment()) == foundation::ENVIRONMENT::PRODUCTION;
}

double DataCache::GetTimeStamp() { return static_cast<double>(engine::Time::utcMilliseconds()); }

// The first call to memory() builds Memory, and building it loads the list; later calls find it
// there.
void DataCache::Initialize() { memory(); }

void DataCache::ExecuteOnMainThread(std::function<void()> action) {
  // On the main thread the action is done on return. Elsewhere it outlives the caller's scope, so
  // it must hold what it uses by value.
  if (engine::Engine::OnMainThread()) return action();
  Tools::Scenix::MainThreadExecutor::ExecuteInUpdate(std::move(action));
}

}  // namespace Velkor::Services::DevTools::Cache
