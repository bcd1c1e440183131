#pragma once

#include <cstdint>
#include <optional>

#include "foundation/json/json_extensions.h"

namespace Velkor::Services::DevTools::Cache {

/// The unit of a lifetime. Each value is its length in milliseconds.
enum class TIME_UNIT : std::int64_t {
  Milliseconds = 1,
  Seconds = 1000,
  Minutes = 60 * Seconds,
  Hours = 60 * Minutes,
  Days = 24 * Hours,
  Months = 30 * Days,
};

/// One entry of the `DataCache`: an array, the time it was cached and how long it stays valid.
class CachedData final : public JSONBasedClass {
 public:
  CachedData() = default;
  explicit CachedData(const JSONObject& json) { Init(json); }
  /// In milliseconds. A negative lifetime never ends.
  CachedData(JSONNode data, std::int64_t lifetime, double date)
      : Data(std::move(data)), _lifetime(lifetime), _date(date) {}

  JSONNode Data;
  /// The entry came out of the store, and its elements are not records yet.
  bool FromCache = false;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  /// The compact text of `ToJSON()`, with `dataText` written for the data.
  std::string TextWith(std::string_view dataText) const;

  bool IsValid() const;
  /// Also hands out the data, if it is valid.
  bool IsValid(JSONNode& data) const;
  /// Valid or not; absent when the data is no array.
  JSONArray GetJSONArray() const;

  /// The entry's records, the same ones on every call. None when the data is no array.
  template <class T>
  std::optional<RecordList<T>> ConvertToList() {
    namespace Records = Tools::Extensions::JSONExtensions;
    const JSONArray array = GetJSONArray();
    if (!array) return std::nullopt;
    return std::exchange(FromCache, false) ? Records::ConvertIntoList<T>(array)
                                           : Records::SetIntoList<T>(array);
  }

  /// The first record; null when there is none.
  template <class T>
  std::shared_ptr<T> Extract(const std::string& id = {}) {
    const JSONArray array = GetJSONArray();
    if (array.Count() == 0) return nullptr;
    if (FromCache) array.Set(0, Tools::Extensions::JSONExtensions::ConvertInto<T>(array[0].AsObject(), id));
    return array[0].AsRecord<T>();
  }

 private:
  std::int64_t _lifetime = 0;
  double _date = 0;
};

}  // namespace Velkor::Services::DevTools::Cache
