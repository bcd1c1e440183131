/*
 * Turns a cache entry into JSON with data, lifetime and date, and back, and tells from the last
 * two whether the entry has expired.
 */
#include "foundation/cache/cached_data.h"

#include "foundation/cache/data_cache.h"

namespace Velkor::Services::DevTools::Cache {
namespace {

/// Stored data may also be a lone object, or an array sent as a text.
JSONNode AsStoredArray(const JSONNode& data) {
  if (data.IsArray()) return data;
  return data.IsObject() ? JSONArray::Of({data}) : JSONNode::Parse(data.ToText());
}

}  // namespace

void CachedData::Init(const JSONObject& json) {
  Data = AsStoredArray(json["data"]);
  _lifetime = json["lifetime"].ToLong();
  _date = json["date"].ToDouble();
  FromCache = true;
}

JSONObject CachedData::ToJSON() const { return {{"data", Data}, {"lifetime", _lifetime}, {"date", _date}}; }

std::string CachedData::TextWith(std::string_view dataText) const {
  const std::string rest = JSONObject{{"lifetime", _lifetime}, {"date", _date}}.ToString();
  // The rest loses its opening brace and is joined on: for the data [1] the text may be
  // {"data":[1],"lifetime":-1,"date":5}.
  return "{\"data\":" + std::string(dataText) + ',' + rest.substr(1);
}

bool CachedData::IsValid() const {
  if (!Data || _lifetime == 0) return false;
  // A lifetime of 5000 dated 1000 still holds at 5999 and has ended at 6000.
  return _lifetime < 0 || DataCache::GetTimeStamp() - _date < static_cast<double>(_lifetime);
}

bool CachedData::IsValid(JSONNode& data) const {
  data = IsValid() ? Data : JSONNode();
  return static_cast<bool>(data);
}

JSONArray CachedData::GetJSONArray() const { return Data.IsArray() ? Data.AsArray() : nullptr; }

}  // namespace Velkor::Services::DevTools::Cache
