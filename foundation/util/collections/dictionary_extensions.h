#pragma once

#include <ranges>
#include <string>

#include "engine/core/type_name.h"
#include "foundation/core/text_of.h"
#include "foundation/json/json_extensions.h"

namespace Velkor::Tools::Extensions {

/// For any kind of map. Each is walked in its own order.
class DictionnaryExtensions {
 public:
  /// Copies `other` into `dict`. A key that both have keeps its value unless `replace`.
  template <class Map>
  static void Add(Map& dict, const Map& other, bool replace) {
    for (const auto& [key, value] : other) {
      if (replace || !dict.contains(key)) dict[key] = value;
    }
  }

  /// One map of them all, in which the earliest value of a key prevails.
  template <class Maps, class Map = std::ranges::range_value_t<Maps>>
  static Map Fuse(const Maps& dicts) {
    Map fused;
    for (const Map& dict : dicts) Add(fused, dict, false);
    return fused;
  }

  /// Empties the lists, and keeps their keys.
  template <class Map>
  static void DeepClear(Map& dir) {
    for (const auto& [key, list] : dir) dir[key].clear();
  }

  /// Of plain values, records or lists of records. A value that has no JSON form is left out.
  template <class Map>
  static JSONObject ConvertToJSON(const Map& dictionary) {
    const JSONObject object;
    for (const auto& [key, value] : dictionary) {
      if constexpr (requires { value.front()->ToJSON(); }) {
        object.Add(key, JSONExtensions::ConvertIntoJSONArray(value));
      } else {
        object.Add(key, JSONNode::FromObject(value));
      }
    }
    return object;
  }

  template <class Map, class Pair = std::ranges::range_value_t<Map>>
  static std::string IntoString(const Map& dir) {
    std::string text =
        fmt::format("Directory<{}, {}> :", engine::FullTypeName(typeid(typename Pair::first_type)),
                    engine::FullTypeName(typeid(typename Pair::second_type)));
    for (const auto& [key, value] : dir)
      text += "\nKey : " + foundation::TextOf(key) + " - Value : " + foundation::TextOf(value);
    return text;
  }
};

}  // namespace Velkor::Tools::Extensions
