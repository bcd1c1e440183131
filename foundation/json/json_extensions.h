#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/ordered_map.h"
#include "foundation/json/json_based_class.h"

namespace Velkor {

template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;
template <class T>
using RecordMap = foundation::OrderedMap<std::shared_ptr<T>>;
template <class T>
using RecordListMap = foundation::OrderedMap<RecordList<T>>;

}  // namespace Velkor

/// Between JSON and records. "Convert" builds records from raw JSON, and never fails on its content; "Set"
/// collects the records that a tree holds already. An absent container counts as an empty one.
namespace Velkor::Tools::Extensions::JSONExtensions {

/// A record with its defaults when `json` is absent.
template <class T>
std::shared_ptr<T> ConvertInto(const JSONObject& json, const std::string& id = {}) {
  auto record = std::make_shared<T>();
  if (json) static_cast<JSONBasedClass&>(*record).Init(json, id);
  return record;
}

/// Also puts each record into the array, in place of its raw element.
template <class T>
RecordList<T> ConvertIntoList(const JSONArray& array) {
  RecordList<T> records;
  for (int i = 0; i < array.Count(); ++i) {
    array.Set(i, records.emplace_back(ConvertInto<T>(array[i].AsObject())));
  }
  return records;
}

template <class T>
RecordList<T> SetIntoList(const JSONArray& array) {
  RecordList<T> records;
  for (const JSONNode& element : array) {
    if (auto record = element.AsRecord<T>()) records.push_back(std::move(record));
  }
  return records;
}

/// Each record gets its key as its id.
template <class T>
RecordMap<T> ConvertIntoDictionary(const JSONObject& json) {
  RecordMap<T> records;
  for (const auto& [key, value] : json) records.Set(key, ConvertInto<T>(value.AsObject(), key));
  return records;
}

template <class T>
RecordMap<T> SetIntoDictionary(const JSONObject& json) {
  RecordMap<T> records;
  for (const auto& [key, value] : json) {
    if (auto record = value.template AsRecord<T>()) records.Set(key, std::move(record));
  }
  return records;
}

/// A key whose list would be empty gets no entry, here and below.
template <class T>
RecordListMap<T> ConvertIntoListedDictionary(const JSONObject& json) {
  RecordListMap<T> lists;
  for (const auto& [key, value] : json) {
    for (const JSONNode& element : value.AsArray()) lists[key].push_back(ConvertInto<T>(element.AsObject()));
  }
  return lists;
}

template <class T>
RecordListMap<T> SetIntoListedDictionary(const JSONObject& json) {
  RecordListMap<T> lists;
  for (const auto& [key, value] : json) {
    if (auto records = SetIntoList<T>(value.AsArray()); !records.empty()) lists.Set(key, std::move(records));
  }
  return lists;
}

/// An empty object for no record.
template <class T>
JSONObject ToJSONSecure(const std::shared_ptr<T>& item) {
  return item ? item->ToJSON() : JSONObject();
}

/// The JSON of each record, held by value or by pointer. Null ones are left out.
template <class Records>
JSONArray ConvertIntoJSONArray(const Records& items) {
  JSONArray array;
  for (const auto& item : items) array.Add(JSONNode::FromObject(item));
  return array;
}

/// The records themselves.
template <class T>
JSONArray SetIntoJSONArray(const RecordList<T>& items) {
  return JSONArray::Of(items);
}

/// A new object with the members of all; the later wins.
JSONObject Fuse(const std::vector<JSONObject>& objects);

/// A deep merge into `baseObject`, which is returned. Without `replace` its leaves stay and its arrays grow;
/// with it, the new leaves and arrays win.
JSONObject Merge(const JSONObject& baseObject, const JSONObject& newObject, bool replace);
/// Objects at the same position are merged. Any other new element is appended, or with `replace` takes that
/// position.
JSONArray Merge(const JSONArray& baseArray, const JSONArray& newArray, bool replace);

}  // namespace Velkor::Tools::Extensions::JSONExtensions
