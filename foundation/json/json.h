#pragma once

#include <initializer_list>
#include <utility>

#include "foundation/json/json_node.h"

// The kinds of node. Each is a `JSONNode` that is known to be of that kind, or absent.
namespace Velkor::Libs::JSON {

/// Members by key, in the order they were first set. `for (const auto& [key, value] : object)`; the object
/// must not gain or lose members meanwhile.
class JSONObject : public JSONNode {
 public:
  using Member = std::pair<std::string, JSONNode>;

  /// A new, empty object.
  JSONObject();
  /// No object.
  JSONObject(std::nullptr_t) {}
  /// Each member goes through `Add`, so null-like values and empty texts are left out.
  JSONObject(std::initializer_list<std::pair<std::string_view, JSONNode>> members);

  std::vector<std::string> Keys() const;
  bool GetBool(std::string_view key, bool defaultValue = false) const;
  /// Adds the item's text, so that a container is stored as JSON inside a string.
  void AddStringified(std::string_view key, const JSONNode& item) const;

  /// A new object that shares these members, but for the keys in `without`. Empty for no object.
  JSONObject ShallowCopy(std::initializer_list<std::string_view> without = {}) const;

  const Member* begin() const { return members().data(); }
  const Member* end() const { return begin() + members().size(); }

 private:
  friend class JSONNode;

  explicit JSONObject(JSONNode object) : JSONNode(std::move(object)) {}

  std::span<const Member> members() const;
};

/// `for (const JSONNode& element : array)`; the array must not gain or lose elements meanwhile.
class JSONArray : public JSONNode {
 public:
  /// A new, empty array.
  JSONArray();
  /// No array.
  JSONArray(std::nullptr_t) {}

  /// `JSONArray::Of({1, "two"})`, `JSONArray::Of(names)`.
  template <class Range = std::initializer_list<JSONNode>>
  static JSONArray Of(const Range& elements) {
    JSONArray array;
    for (const auto& element : elements) array.Add(element);
    return array;
  }

  bool Contains(const JSONNode& node) const;
  /// Written and read back: it shares nothing, and records have become plain objects.
  JSONArray DeepCopy() const;

  const JSONNode* begin() const { return elements().data(); }
  const JSONNode* end() const { return begin() + elements().size(); }

 private:
  friend class JSONNode;

  explicit JSONArray(JSONNode array) : JSONNode(std::move(array)) {}

  std::span<const JSONNode> elements() const;
};

struct JSONString : JSONNode {
  explicit JSONString(std::string text) : JSONNode(std::move(text)) {}
};

struct JSONNumber : JSONNode {
  explicit JSONNumber(double number) : JSONNode(number) {}
  /// 0 when the text is no number.
  explicit JSONNumber(std::string_view text) : JSONNumber(0.0) { SetValue(text); }
};

struct JSONBool : JSONNode {
  explicit JSONBool(std::same_as<bool> auto flag) : JSONNode(flag) {}
  /// False when the text is no boolean word.
  explicit JSONBool(std::string_view text) : JSONBool(false) { SetValue(text); }
};

struct JSONNull : JSONNode {
  JSONNull();
};

/// Bytes, kept and written as hexadecimal pairs: 0A-1B-FF.
struct JSONBinary : JSONNode {
  explicit JSONBinary(const Bytes& bytes) : JSONNode(bytes) {}
  explicit JSONBinary(std::string pairs);
};

}  // namespace Velkor::Libs::JSON

namespace Velkor {
using Libs::JSON::JSONArray;
using Libs::JSON::JSONBasedClass;
using Libs::JSON::JSONNode;
using Libs::JSON::JSONObject;
}  // namespace Velkor
