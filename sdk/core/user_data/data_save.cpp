#include "sdk/core/user_data/data_save.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "foundation/cache/data_cache.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/core/request/request_handler.h"

namespace Velkor::Services::CustomUserData {
namespace {

struct PushSchedule {
  /// Whether the write is one that pushes.
  bool CountWrite() {
    const double now = DataCache::GetTimeStamp();
    ++writes;
    const bool byCount = rules.SetPushEnabled && writes >= rules.MAX_SET_PUSH;
    const bool byTime = rules.TimePushEnabled && (now - lastPush) / 1000 >= rules.MAX_TIME_PUSH;
    if (!byCount && !byTime) return false;
    writes = 0;
    lastPush = now;
    return true;
  }

  DataSave::PushRules rules;
  int writes = 0;
  double lastPush = DataCache::GetTimeStamp();
};

struct Store {
  Store() { DataSave::Rules() = {}; }

  void Put(const std::string& key, const std::string& text, bool keepListOnLogout) {
    texts.Set(key, text);
    DataCache::CacheValue(DataSave::DataCacheKey(key), text);
    if (std::ranges::count(keys, key) > 0) return;
    keys.push_back(key);
    DataCache::CacheJSONArray(DataSave::CACHE_KEY, JSONArray::Of(keys), DataCache::kForever,
                              TIME_UNIT::Milliseconds, keepListOnLogout);
  }

  /// Of earlier runs too.
  std::vector<std::string> keys = DataCache::GetJSONArray(DataSave::CACHE_KEY).ToTexts();
  /// The JSON of each value that this run has touched.
  foundation::OrderedMap<std::string> texts;
};

Store& store() { return engine::PerEngine<Store>(); }

/// A push sends each value's JSON within a string, and the backend hands it back so: that string is the JSON.
/// Any other value is taken as it is.
std::string PulledText(const JSONNode& value) {
  const std::string text = value.IsString() ? value.ToText() : std::string();
  return text.empty() ? value.ToString() : text;
}

}  // namespace

std::string DataSave::GetText(const std::string& key) {
  if (!ExistInRam(key) && ExistInCache(key)) RetrieveFromCache(key);
  if (!ExistInRam(key)) throw UndefinedKeyException(key);
  return store().texts.at(key);
}

void DataSave::SetText(const std::string& key, const std::string& text) {
  store().Put(key, text, true);
  if (engine::PerEngine<PushSchedule>().CountWrite()) Push();
}

bool DataSave::ExistInRam(const std::string& key) {
  const std::string* text = store().texts.Find(key);
  return text && !text->empty() && *text != "null";
}

bool DataSave::ExistInCache(const std::string& key) { return DataCache::HasDataKey(DataCacheKey(key)); }

std::string DataSave::RetrieveFromCache(const std::string& key) {
  return store().texts[key] = DataCache::GetValue(DataCacheKey(key)).ToText();
}

std::string DataSave::DataCacheKey(const std::string& key) {
  return fmt::format("{}_{}", CACHE_USER_KEY, key);
}

void DataSave::Clear(const std::string& key) {
  store().texts.erase(key);
  DataCache::RemoveOne(DataCacheKey(key));
  Push();
}

void DataSave::ClearCache() {
  store().texts.clear();
  for (const std::string& key : store().keys) Clear(key);
}

Promise<APIResponse> DataSave::Push() {
  const JSONObject values;
  for (const auto& [key, text] : store().texts) values.Add(key, text);
  return DataLoader::GetInternetResponse({.route = PUSH_URL, .parameters = {{"custom_user_data", values}}});
}

Promise<APIResponse> DataSave::Pull() {
  const JSONObject parameters = {{"containers_id", DataCache::GetJSONArray(CACHE_KEY)}};
  return RequestHandler::Post(PULL_URL, parameters).Then([](const APIResponse& reply) {
    const JSONNode values = reply.RequireData()["custom_user_data"];
    if (!values) return reply;
    if (!values.IsObject()) throw std::runtime_error("The custom user data is not an object");
    for (const auto& [key, value] : values.AsObject()) store().Put(key, PulledText(value), false);
    return reply;
  });
}

DataSave::PushRules& DataSave::Rules() { return engine::PerEngine<PushSchedule>().rules; }

void DataSave::SetMaxTimePush(int seconds) {
  Rules().TimePushEnabled = seconds != kNever;
  if (seconds != kNever) Rules().MAX_TIME_PUSH = seconds;
}

void DataSave::SetMaxSetPush(int writes) {
  Rules().SetPushEnabled = writes != kNever;
  if (writes != kNever) Rules().MAX_SET_PUSH = writes;
}

}  // namespace Velkor::Services::CustomUserData
