#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/save_file.h"
#include "foundation/cache/cached_data.h"
#include "foundation/core/environment.h"
#include "foundation/util/collections/dictionary_extensions.h"

namespace Velkor::Services::DevTools::Cache {

/// JSON with lifetimes, kept between runs in the preferences and mirrored in memory.
///
///     DataCache::CacheValue("SaveCurrentStage", stage);
///     stage = DataCache::GetValue("SaveCurrentStage", 0).ToInt();
///
/// An entry lasts `time` times `timeUnit`, and for ever when that is negative, as it is by default. An
/// expired one reads as absent, but the reads that take `cachedData` still hand it out. Once the main thread
/// has used the cache, another may write to it, though never two at once; the store follows in the next
/// frame.
class DataCache {
 public:
  using Entry = std::shared_ptr<CachedData>;
  using Environment = foundation::OptionalEnvironment;

  static constexpr std::int64_t kForever = -1;
  static constexpr const char* KEY_FOR_KEYS = "key_for_keys";

  /// The entry shares `array`.
  static void CacheJSONArray(const std::string& key, const JSONArray& array, std::int64_t time = kForever,
                             TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                             Environment environment = {});

  /// The same, for an array whose compact text was written already, on the background thread say, and has
  /// not changed since: the store takes that text rather than write the array anew. Main thread only.
  static void CacheWrittenArray(const std::string& key, const JSONArray& array, std::string_view written,
                                std::int64_t time, TIME_UNIT timeUnit, bool keepOnLogout = false,
                                Environment environment = {});

  // The other writes take the same further arguments: time, timeUnit, keepOnLogout, environment.
  static void CacheJSONObject(const std::string& key, const JSONObject& object, auto... terms) {
    CacheJSONArray(key, JSONArray::Of({object}), terms...);
  }
  /// For ever, and through a logout.
  static void Keep(const std::string& key, const JSONObject& object) {
    CacheJSONObject(key, object, kForever, TIME_UNIT::Milliseconds, true);
  }
  /// A null-like value or an empty text reads back as a null-like node, not as the default.
  static void CacheValue(const std::string& key, const JSONNode& value, auto... terms) {
    CacheJSONObject(key, JSONObject{{"value", value}}, terms...);
  }
  /// Later reads of this run give these very records.
  template <class T>
  static void CacheList(const std::string& key, const RecordList<T>& list, auto... terms) {
    CacheJSONArray(key, JSONArray::Of(list), terms...);
  }
  /// No list removes the entry.
  template <class T>
  static void CacheList(const std::string& key, const std::optional<RecordList<T>>& list,
                        std::int64_t time = kForever, TIME_UNIT timeUnit = TIME_UNIT::Milliseconds,
                        bool keepOnLogout = false, Environment environment = {}) {
    if (!list) return RemoveOne(key, environment);
    CacheList(key, *list, time, timeUnit, keepOnLogout, environment);
  }
  template <class T>
  static void CacheOne(const std::string& key, const std::shared_ptr<T>& record, auto... terms) {
    CacheList(key, RecordList<T>{record}, terms...);
  }
  /// From any map of text to plain values, records or lists of records.
  static void CacheDictionary(const std::string& key, const auto& map, auto... terms) {
    CacheJSONObject(key, Tools::Extensions::DictionnaryExtensions::ConvertToJSON(map), terms...);
  }
  static void CacheListedDictionary(const std::string& key, const auto& map, auto... terms) {
    CacheDictionary(key, map, terms...);
  }

  /// A copy, except on the first read of a stored entry.
  static JSONArray GetJSONArray(const std::string& key, Entry& cachedData, Environment environment = {});
  static JSONArray GetJSONArray(const std::string& key, Environment environment = {});
  /// The entry's own object.
  static JSONObject GetJSONObject(const std::string& key, Entry& cachedData, Environment environment = {});
  static JSONObject GetJSONObject(const std::string& key, Environment environment = {});
  static JSONNode GetValue(const std::string& key, const JSONNode& defaultValue = {},
                           Environment environment = {});
  /// The same records on every call. Raw JSON that was cached in this run yields none of them.
  template <class T>
  static std::optional<RecordList<T>> GetList(const std::string& key, Entry& cachedData,
                                              Environment environment = {}) {
    cachedData = Find(key, environment);
    return cachedData && cachedData->IsValid() ? cachedData->ConvertToList<T>() : std::nullopt;
  }
  template <class T>
  static std::optional<RecordList<T>> GetList(const std::string& key, Environment environment = {}) {
    Entry entry;
    return GetList<T>(key, entry, environment);
  }
  template <class T>
  static std::shared_ptr<T> GetOne(const std::string& key, Entry& cachedData, Environment environment = {}) {
    return GetList<T>(key, cachedData, environment) ? cachedData->Extract<T>() : nullptr;
  }
  template <class T>
  static std::shared_ptr<T> GetOne(const std::string& key, Environment environment = {}) {
    Entry entry;
    return GetOne<T>(key, entry, environment);
  }
  template <class T>
  static std::optional<RecordMap<T>> GetDictionary(const std::string& key, Environment environment = {}) {
    const JSONObject object = GetJSONObject(key, environment);
    if (!object) return std::nullopt;
    return Tools::Extensions::JSONExtensions::ConvertIntoDictionary<T>(object);
  }
  template <class T>
  static std::optional<RecordListMap<T>> GetListedDictionary(const std::string& key,
                                                             Environment environment = {}) {
    const JSONObject object = GetJSONObject(key, environment);
    if (!object) return std::nullopt;
    return Tools::Extensions::JSONExtensions::ConvertIntoListedDictionary<T>(object);
  }

  /// The entry itself, valid or expired, from memory or else from the store; null when it is in neither. Its
  /// records stay records: nothing is written out to look at it.
  static Entry Find(const std::string& key, Environment environment = {});
  // For reading an entry off the main thread: take its stored text, parse it elsewhere, and hand the entry
  // back.
  /// None when memory holds the entry already, or the store holds none.
  static std::optional<engine::StoredText> GetStoredText(const std::string& key,
                                                         Environment environment = {});
  /// Any thread. Throws `JSONParseError`.
  static Entry ParseEntry(std::string_view text);
  /// Takes an entry parsed from `text`, unless memory has one by now or the store has changed meanwhile, and
  /// answers what `Find` does then: the entry that memory holds, else the store's read anew.
  static Entry Adopt(const std::string& key, const Entry& parsed, const engine::StoredText& text,
                     Environment environment = {});

  /// Leaves an entry alone that has not reached the store yet.
  static void RemoveOne(const std::string& key, Environment environment = {});
  /// The logout purge: removes every entry that was not cached with `keepOnLogout`.
  static void RemoveAll(Environment environment = {});
  /// Forgets what is in memory. The store stays as it is.
  static void ClearLists();

  // The store itself, by raw text.
  static bool HasDataKey(const std::string& key, Environment environment = {});
  static std::optional<std::string> GetData(const std::string& key, Environment environment = {});
  static void StoreData(const std::string& key, std::string text, Environment environment = {});
  static void DeleteKey(const std::string& key, Environment environment = {});
  static std::string GetCacheKey(const std::string& key, Environment environment = {});
  static bool NeedProdKey(const std::string& key, Environment environment = {});

  /// Whole milliseconds since 1970, UTC.
  static double GetTimeStamp();

  /// Loads the list of keys to purge, unless that has been done. Every operation sees to it.
  static void Initialize();
  static void CheckIfInitialized() { Initialize(); }
  /// At once on the main thread; from another, in the next frame.
  static void ExecuteOnMainThread(std::function<void()> action);
};

}  // namespace Velkor::Services::DevTools::Cache

namespace Velkor {
using Services::DevTools::Cache::CachedData;
using Services::DevTools::Cache::DataCache;
using Services::DevTools::Cache::TIME_UNIT;
}  // namespace Velkor
