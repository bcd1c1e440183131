#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velkor::Libs::JSON {

class JSONArray;
class JSONBasedClass;
class JSONObject;

namespace detail {
class JSONValue;
}

/// `None` is a placeholder, or no node at all.
enum class JSONNODE_TYPE { Array = 1, Object, String, Number, NullValue, Boolean, None, Binary };
enum class JSON_TEXTMODE { Compact, Indent };

/// Text or bytes that cannot be read as a document.
class JSONParseError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A handle to a node of a JSON tree. Copies share the node, as pointers do, and a const handle may change
/// it. No read fails: a missing member gives a placeholder, and a default handle is absent and answers empty.
///
///     const JSONObject json = {{"name", name}, {"level", 3}};
///     if (json["level"]) level = json["level"].ToInt();
///     json.Set("best", 12.5);
///
/// An absent node, a placeholder and a `JSONNull` are *null-like*: they test false, and containers refuse
/// them. One thread at a time may use a tree, and a container must not come to hold itself.
class JSONNode {
 public:
  using Bytes = std::vector<std::uint8_t>;

  /// The deepest nesting that the readers accept.
  static constexpr int kMostDepth = 256;

  JSONNode() = default;
  JSONNode(std::nullptr_t) {}
  JSONNode(std::string text);
  JSONNode(std::string_view text) : JSONNode(std::string(text)) {}
  JSONNode(const char* text) : JSONNode(std::string(text)) {}
  JSONNode(const Bytes& bytes);
  template <class T>
    requires std::is_arithmetic_v<T>
  JSONNode(T value)
      : JSONNode(std::same_as<T, bool> ? OfBool(value != 0) : OfNumber(static_cast<double>(value))) {}
  /// The record itself, which is written as its state at that time. A null one gives an absent node.
  template <std::derived_from<JSONBasedClass> T>
  JSONNode(std::shared_ptr<T> record) : JSONNode(OfRecord(std::move(record))) {}
  template <class T>
  JSONNode(const std::optional<T>& value) : JSONNode(value ? JSONNode(*value) : JSONNode()) {}

  JSONNode(const JSONNode&) = default;
  JSONNode(JSONNode&&) = default;
  // Only named handles can be assigned: `json["key"] = 1` would change nothing. Use `Set`.
  JSONNode& operator=(const JSONNode&) & = default;
  JSONNode& operator=(JSONNode&&) & = default;
  ~JSONNode() = default;

  /// A lenient reader. A text without a container gives an absent node, and one that stops early what was
  /// read so far; a document sent as a JSON string is unwrapped. Throws `JSONParseError`.
  static JSONNode Parse(std::string_view text);
  static std::string Escape(std::string_view text);
  /// A record's JSON, a node itself, or a node for a text, a bool, a float or a signed integer of 32 or 64
  /// bits. Absent for any other type.
  template <class T>
  static JSONNode FromObject(const T& value);

  /// Whether the node is present. It says nothing of a bool's value: see `ToBool`.
  explicit operator bool() const;
  JSONNODE_TYPE Tag() const;
  bool IsArray() const { return Tag() == JSONNODE_TYPE::Array; }
  /// True for a record too.
  bool IsObject() const { return Tag() == JSONNODE_TYPE::Object; }
  bool IsString() const { return Tag() == JSONNODE_TYPE::String; }
  bool IsNumber() const { return Tag() == JSONNODE_TYPE::Number; }
  bool IsBoolean() const { return Tag() == JSONNODE_TYPE::Boolean; }
  bool IsNull() const { return Tag() == JSONNODE_TYPE::NullValue; }
  bool IsBinary() const { return Tag() == JSONNODE_TYPE::Binary; }

  // Conversions: the way to read a member. A null-like node gives 0, false or no text, and nothing changes.
  int ToInt() const { return *this ? AsInt() : 0; }
  std::int64_t ToLong() const { return *this ? AsLong() : 0; }
  float ToFloat() const { return *this ? AsFloat() : 0; }
  double ToDouble() const { return *this ? AsDouble() : 0; }
  bool ToBool() const { return *this && AsBool(); }
  std::string ToText() const { return *this ? Value() : std::string(); }
  /// For the few texts whose absence differs from their being empty.
  std::optional<std::string> ToTextOrNone() const;
  /// The text of each element; empty for anything but an array.
  std::vector<std::string> ToTexts() const;

  // Typed accessors. On a placeholder, those for numbers, bools and containers create the missing member.
  int AsInt() const;
  std::int64_t AsLong() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  double AsDouble() const;
  /// A boolean word's value; otherwise whether there is any text, so the number 0 is true.
  bool AsBool() const;
  std::string AsString() const;
  /// Empty unless the node is binary.
  Bytes AsBytes() const;
  /// Absent for another kind of node.
  JSONArray AsArray() const;
  /// The same, but a record gives its `ToJSON()`.
  JSONObject AsObject() const;
  /// Null unless the node is a record of that class.
  template <class T>
  std::shared_ptr<T> AsRecord() const {
    return std::dynamic_pointer_cast<T>(record());
  }

  /// A leaf's bare text, and a container's or record's compact JSON.
  std::string Value() const;
  std::string Stringified() const { return Value(); }
  // A leaf keeps its kind, and ignores what it cannot hold.
  void SetValue(std::string_view text) const;
  void SetNumber(double number) const;
  void SetBool(bool flag) const;

  // Containers. Other nodes answer empty and ignore changes.
  int Count() const;
  JSONNode operator[](std::string_view key) const;
  JSONNode operator[](int index) const;
  bool Has(std::string_view key) const;
  std::vector<JSONNode> Children() const;

  /// Unlike `Add`, these take empty keys and texts. An array appends whatever is not for one of its places.
  void Set(std::string_view key, JSONNode item) const;
  void Set(int index, JSONNode item) const;
  /// An object also refuses an empty key and an empty text. An array ignores the key.
  void Add(std::string_view key, JSONNode item) const;
  void Add(JSONNode item) const;
  /// `Add`, for chaining.
  JSONNode Accumulate(std::string_view key, JSONNode item) const;
  JSONNode SafeAccumulate(std::string_view key, const JSONNode& item) const;

  /// These give what was removed, or an absent node.
  JSONNode Remove(std::string_view key) const;
  JSONNode Remove(int index) const;
  /// Removes the first child that equals `node`. An object without one throws.
  JSONNode RemoveNode(const JSONNode& node) const;

  /// Has a container written compactly even within an indented text.
  void SetInline(bool isInline) const;
  /// Compact JSON.
  std::string ToString() const;
  std::string ToString(int indent) const;
  void WriteToStringBuilder(std::string& builder, int indent, int indentStep, JSON_TEXTMODE mode) const;

  /// Texts, numbers and bools are equal by value, null-like nodes are all equal, and others only to
  /// themselves.
  bool operator==(const JSONNode& other) const;
  std::size_t GetHashCode() const;

 protected:
  explicit JSONNode(std::shared_ptr<detail::JSONValue> value) : _value(std::move(value)) {}

  /// Never null: an absent node has a value that answers empty.
  detail::JSONValue& value() const;

 private:
  friend class detail::JSONValue;

  static JSONNode OfBool(bool value);
  static JSONNode OfNumber(double value);
  static JSONNode OfRecord(std::shared_ptr<JSONBasedClass> record);

  std::shared_ptr<JSONBasedClass> record() const;

  std::shared_ptr<detail::JSONValue> _value;
};

template <class T>
JSONNode JSONNode::FromObject(const T& value) {
  if constexpr (std::derived_from<T, JSONNode>) {
    return JSONNode(value).record() ? value.AsObject() : JSONNode(value);
  } else if constexpr (requires { value.ToJSON(); }) {
    return value.ToJSON();
  } else if constexpr (requires { value->ToJSON(); } || requires { *value, value.has_value(); }) {
    return value ? FromObject(*value) : JSONNode();
  } else if constexpr (std::same_as<T, bool> || std::floating_point<T> ||
                       (std::signed_integral<T> && sizeof(T) >= sizeof(std::int32_t)) ||
                       std::convertible_to<const T&, std::string_view>) {
    return JSONNode(value);
  } else {
    return {};
  }
}

/// The same as `JSONNode::Parse`.
inline JSONNode Parse(std::string_view text) { return JSONNode::Parse(text); }

}  // namespace Velkor::Libs::JSON

template <>
struct std::hash<Velkor::Libs::JSON::JSONNode> {
  std::size_t operator()(const Velkor::Libs::JSON::JSONNode& node) const { return node.GetHashCode(); }
};
