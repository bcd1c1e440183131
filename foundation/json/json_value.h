#pragma once

#include "foundation/json/json.h"

namespace Velkor::Libs::JSON::detail {

/// Where and how a node is being written.
struct TextLayout {
  int indent = 0;
  int step = 0;
  JSON_TEXTMODE mode = JSON_TEXTMODE::Compact;
};

/// What a `JSONNode` points at; private to this folder. The base is the absent node, whose empty answers the
/// kinds keep wherever they have nothing to say.
class JSONValue {
 public:
  explicit constexpr JSONValue(JSONNODE_TYPE tag) : _tag(tag) {}
  JSONValue(const JSONValue&) = delete;
  JSONValue& operator=(const JSONValue&) = delete;
  virtual ~JSONValue() = default;

  template <class Kind, class... Args>
  static JSONNode Make(Args&&... arguments) {
    return JSONNode(std::shared_ptr<JSONValue>(std::make_shared<Kind>(std::forward<Args>(arguments)...)));
  }
  static JSONValue& Of(const JSONNode& node) { return node.value(); }

  JSONNODE_TYPE tag() const { return _tag; }

  virtual std::string Text() const { return {}; }
  /// Whether `Text` is empty, without the cost of making it.
  virtual bool IsBlank() const { return false; }
  virtual void SetText(std::string_view /*text*/) {}
  virtual double ReadNumber();
  virtual void WriteNumber(double number);
  virtual bool ReadBool();
  virtual void WriteBool(bool flag) { SetText(flag ? "true" : "false"); }
  /// The node as a container of that kind. `self` is the handle that it was reached through.
  virtual JSONNode AsContainer(const JSONNode& self, JSONNODE_TYPE kind) {
    return kind == _tag ? self : JSONNode();
  }
  virtual std::shared_ptr<JSONBasedClass> Record() const { return nullptr; }

  virtual int Count() const { return 0; }
  virtual JSONNode Get(const JSONNode& /*self*/, std::string_view /*key*/) { return {}; }
  virtual JSONNode GetAt(const JSONNode& /*self*/, int /*index*/) { return {}; }
  virtual bool Has(std::string_view /*key*/) const { return false; }
  virtual std::span<const JSONNode> Elements() const { return {}; }
  virtual std::span<const JSONObject::Member> Members() const { return {}; }

  virtual void Set(std::string_view key, JSONNode&& item) { Add(key, std::move(item)); }
  virtual void SetAt(int /*index*/, JSONNode&& /*item*/) {}
  virtual void Add(std::string_view /*key*/, JSONNode&& /*item*/) {}
  virtual void Append(JSONNode&& item) { Add({}, std::move(item)); }
  virtual JSONNode Remove(std::string_view /*key*/) { return {}; }
  virtual JSONNode RemoveAt(int /*index*/) { return {}; }
  virtual JSONNode RemoveNode(const JSONNode& node) { return node; }

  virtual void SetInline(bool /*isInline*/) {}
  virtual void Write(std::string& text, TextLayout /*layout*/) const { text += "null"; }

  /// `other` has the same tag.
  virtual bool Equals(const JSONValue& other) const { return this == &other; }
  virtual std::size_t Hash() const { return std::hash<const void*>()(this); }

 protected:
  std::string CompactText() const;

 private:
  JSONNODE_TYPE _tag;
};

/// Appends `raw` with the escapes that JSON needs between quotes.
void AppendEscaped(std::string& text, std::string_view raw);

}  // namespace Velkor::Libs::JSON::detail
