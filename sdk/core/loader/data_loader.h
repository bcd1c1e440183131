#pragma once

#include <memory>

#include "sdk/core/loader/load.h"
#include "sdk/core/request/api_response.h"

namespace Velkor::Services::DevTools {

/// The one policy for data that lives on the backend. A valid cache entry answers alone. Otherwise the
/// backend is asked, and meanwhile an expired entry answers, or else the data file; the backend's answer is
/// cached whenever it comes.
///
/// The offline edition refuses every route that is neither public nor an administrator's, with "OFFLINE
/// SELECTED", or for an object or a map with "SETUP NO INTERNET".
class DataLoader {
 public:
  static Promise<JSONArray> GetJSONArray(const Load& load);

  /// A record from the backend that `IsSame` as a cached one updates it, and that one is answered.
  template <class T>
  static Promise<RecordList<T>> GetData(const Load& load, bool isList = true) {
    namespace Records = Tools::Extensions::JSONExtensions;
    const Form form{
        .ofEntry =
            [](CachedData& entry) {
              return JSONArray::Of(entry.ConvertToList<T>().value_or(RecordList<T>()));
            },
        .ofRaw = [](const JSONArray& raw) { return JSONArray::Of(Records::ConvertIntoList<T>(raw)); }};
    return LoadArray(load, isList, form).Then(Records::SetIntoList<T>);
  }
  template <class T>
  static Promise<RecordList<T>> GetList(const Load& load) {
    return GetData<T>(load, true);
  }
  /// Null when a local copy holds no record.
  template <class T>
  static Promise<std::shared_ptr<T>> GetOne(const Load& load) {
    return GetData<T>(load, false).Then([](const RecordList<T>& list) {
      return list.empty() ? nullptr : list.front();
    });
  }
  /// An expired entry does not answer here.
  template <class T>
  static Promise<RecordMap<T>> GetMap(const Load& load) {
    return LoadObject(load).Then(Tools::Extensions::JSONExtensions::ConvertIntoDictionary<T>);
  }

  // The backend alone, behind the gate and the pool. Cache and file play no part.
  /// Without `isList`, an array around the one object.
  static Promise<JSONArray> GetInternetArray(const Load& load, bool isList = true);
  static Promise<JSONObject> GetInternetObject(const Load& load);
  /// The whole reply, for a write that needs no data back.
  static Promise<APIResponse> GetInternetResponse(const Load& load);

  static Promise<bool> FlushRequestsPool();

 private:
  /// How a load holds its elements: as they came, or as records.
  struct Form {
    JSONArray (*ofEntry)(CachedData& entry);
    JSONArray (*ofRaw)(const JSONArray& raw);
  };

  static Promise<JSONArray> LoadArray(const Load& load, bool isList, Form form);
  static Promise<JSONArray> LoadStoredInBackground(const Load& load, bool isList, Form form,
                                                   const engine::StoredText& text);
  static Promise<JSONObject> LoadObject(const Load& load);
};

}  // namespace Velkor::Services::DevTools

namespace Velkor {
using Services::DevTools::DataLoader;
}  // namespace Velkor
