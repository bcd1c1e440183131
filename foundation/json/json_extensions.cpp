#include "foundation/json/json_extensions.h"

namespace Velkor::Tools::Extensions::JSONExtensions {

JSONObject Fuse(const std::vector<JSONObject>& objects) {
  JSONObject fused;
  for (const JSONObject& object : objects) {
    for (const auto& [key, value] : object) fused.Add(key, value);
  }
  return fused;
}

JSONObject Merge(const JSONObject& baseObject, const JSONObject& newObject, bool replace) {
  for (const auto& [key, incoming] : newObject) {
    const JSONNode present = baseObject[key];
    if (present.IsObject() && incoming.IsObject()) {
      baseObject.Set(key, Merge(present.AsObject(), incoming.AsObject(), replace));
    } else if (present.IsArray() && incoming.IsArray() && !replace) {
      Merge(present.AsArray(), incoming.AsArray(), replace);
    } else if (!present || replace) {
      baseObject.Set(key, incoming);
    }
  }
  return baseObject;
}

JSONArray Merge(const JSONArray& baseArray, const JSONArray& newArray, bool replace) {
  // Counted beforehand: what is appended on the way is not the base's own, and pairs with nothing.
  const int baseCount = baseArray.Count();
  const int newCount = newArray.Count();
  for (int i = 0; i < newCount; ++i) {
    const JSONNode incoming = newArray[i];
    if (i < baseCount && baseArray[i].IsObject() && incoming.IsObject()) {
      baseArray.Set(i, Merge(baseArray[i].AsObject(), incoming.AsObject(), replace));
    } else if (replace) {
      baseArray.Set(i, incoming);
    } else {
      baseArray.Add(incoming);
    }
  }
  return baseArray;
}

}  // namespace Velkor::Tools::Extensions::JSONExtensions
