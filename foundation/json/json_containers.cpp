#include <algorithm>

#include "foundation/core/ordered_map.h"
#include "foundation/json/json_value.h"

namespace Velkor::Libs::JSON {
namespace {

using detail::JSONValue;
using detail::TextLayout;

/// Stands for a member that does not exist, and creates it when it is written or read as a type. Later writes
/// through the same placeholder go to what it created.
class JSONLazyCreator final : public JSONValue {
 public:
  /// Without a key, it stands for a new element at the end.
  explicit JSONLazyCreator(JSONNode container, std::optional<std::string_view> key = {})
      : JSONValue(JSONNODE_TYPE::None), _container(std::move(container)), _key(key) {}

  double ReadNumber() override { return Create(0).AsDouble(); }
  bool ReadBool() override { return Create(false).AsBool(); }
  void WriteNumber(double number) override { Create(number).SetNumber(number); }
  void WriteBool(bool flag) override { Create(flag).SetBool(flag); }
  JSONNode AsContainer(const JSONNode& /*self*/, JSONNODE_TYPE kind) override {
    if (kind == JSONNODE_TYPE::Array) return Create(JSONArray()).AsArray();
    return Create(JSONObject()).AsObject();
  }

  JSONNode Get(const JSONNode& self, std::string_view key) override {
    return Make<JSONLazyCreator>(self, key);
  }
  JSONNode GetAt(const JSONNode& self, int /*index*/) override { return Make<JSONLazyCreator>(self); }
  void SetAt(int /*index*/, JSONNode&& item) override { Append(std::move(item)); }
  void Add(std::string_view key, JSONNode&& item) override { Create(JSONObject()).Add(key, std::move(item)); }
  void Append(JSONNode&& item) override { Create(JSONArray()).Add(std::move(item)); }

 private:
  const JSONNode& Create(JSONNode member) {
    if (_created) return _created;
    _created = std::move(member);
    const JSONNode container = std::exchange(_container, {});
    _key ? container.Add(*_key, _created) : container.Add(_created);
    return _created;
  }

  JSONNode _container;
  std::optional<std::string> _key;
  JSONNode _created;
};

class Container : public JSONValue {
 public:
  using JSONValue::JSONValue;

  std::string Text() const final { return CompactText(); }
  void SetInline(bool isInline) final { _inline = isInline; }

 protected:
  bool IsPlace(int index) const { return index >= 0 && index < Count(); }

  template <class Children, class WriteChild>
  void WriteBetween(char open, char close, std::string& text, TextLayout layout, const Children& children,
                    WriteChild writeChild) const {
    if (_inline) layout.mode = JSON_TEXTMODE::Compact;
    const TextLayout inner{layout.indent + layout.step, layout.step, layout.mode};
    text += open;
    bool first = true;
    for (const auto& child : children) {
      if (!std::exchange(first, false)) text += ',';
      BreakLine(text, inner);
      writeChild(child, inner);
    }
    BreakLine(text, layout);
    text += close;
  }

 private:
  static void BreakLine(std::string& text, TextLayout layout) {
    if (layout.mode == JSON_TEXTMODE::Compact) return;
    text += '\n';
    text.append(static_cast<std::size_t>(std::max(layout.indent, 0)), ' ');
  }

  bool _inline = false;
};

class ArrayValue final : public Container {
 public:
  ArrayValue() : Container(JSONNODE_TYPE::Array) {}

  int Count() const override { return static_cast<int>(_elements.size()); }
  std::span<const JSONNode> Elements() const override { return _elements; }
  JSONNode Get(const JSONNode& self, std::string_view /*key*/) override {
    return Make<JSONLazyCreator>(self);
  }
  JSONNode GetAt(const JSONNode& self, int index) override {
    return IsPlace(index) ? _elements[index] : Make<JSONLazyCreator>(self);
  }

  void SetAt(int index, JSONNode&& item) override {
    if (!IsPlace(index)) return Append(std::move(item));
    if (item) _elements[index] = std::move(item);
  }
  void Add(std::string_view /*key*/, JSONNode&& item) override {
    if (item) _elements.push_back(std::move(item));
  }

  JSONNode RemoveAt(int index) override {
    if (!IsPlace(index)) return {};
    JSONNode removed = _elements[index];
    _elements.erase(_elements.begin() + index);
    return removed;
  }
  JSONNode RemoveNode(const JSONNode& node) override {
    JSONNode given = node;
    RemoveAt(static_cast<int>(std::ranges::find(_elements, given) - _elements.begin()));
    return given;
  }

  void Write(std::string& text, TextLayout layout) const override {
    WriteBetween('[', ']', text, layout, _elements,
                 [&](const JSONNode& element, TextLayout inner) { Of(element).Write(text, inner); });
  }

 private:
  std::vector<JSONNode> _elements;
};

class ObjectValue final : public Container {
 public:
  ObjectValue() : Container(JSONNODE_TYPE::Object) {}

  int Count() const override { return static_cast<int>(_members.size()); }
  std::span<const JSONObject::Member> Members() const override { return {_members.begin(), _members.end()}; }
  bool Has(std::string_view key) const override { return _members.contains(key); }
  JSONNode Get(const JSONNode& self, std::string_view key) override {
    const JSONNode* member = _members.Find(key);
    return member ? *member : Make<JSONLazyCreator>(self, key);
  }
  JSONNode GetAt(const JSONNode& /*self*/, int index) override {
    return IsPlace(index) ? _members.ValueAt(index) : JSONNode();
  }

  void Set(std::string_view key, JSONNode&& item) override {
    if (item) _members.Set(key, std::move(item));
  }
  void SetAt(int index, JSONNode&& item) override {
    if (item && IsPlace(index)) _members.ValueAt(index) = std::move(item);
  }
  void Add(std::string_view key, JSONNode&& item) override {
    if (!key.empty() && !Of(item).IsBlank()) Set(key, std::move(item));
  }

  JSONNode Remove(std::string_view key) override {
    const JSONNode* member = _members.Find(key);
    JSONNode removed = member ? *member : JSONNode();
    _members.erase(key);
    return removed;
  }
  JSONNode RemoveAt(int index) override {
    if (!IsPlace(index)) return {};
    JSONNode removed = _members.ValueAt(index);
    _members.EraseAt(index);
    return removed;
  }
  JSONNode RemoveNode(const JSONNode& node) override {
    JSONNode given = node;
    const auto found = std::ranges::find(_members, given, &JSONObject::Member::second);
    if (found == _members.end()) throw std::invalid_argument("The object holds no such node");
    _members.EraseAt(found - _members.begin());
    return given;
  }

  void Write(std::string& text, TextLayout layout) const override {
    WriteBetween('{', '}', text, layout, _members, [&](const JSONObject::Member& member, TextLayout inner) {
      text += '"';
      detail::AppendEscaped(text, member.first);
      text += '"';
      inner.mode == JSON_TEXTMODE::Compact ? text += ':' : text += " : ";
      Of(member.second).Write(text, inner);
    });
  }

 private:
  foundation::OrderedMap<JSONNode> _members;
};

}  // namespace

JSONObject::JSONObject() : JSONNode(JSONValue::Make<ObjectValue>()) {}

JSONObject::JSONObject(std::initializer_list<std::pair<std::string_view, JSONNode>> members) : JSONObject() {
  for (const auto& [key, member] : members) Add(key, member);
}

std::vector<std::string> JSONObject::Keys() const {
  std::vector<std::string> keys;
  for (const Member& member : *this) keys.push_back(member.first);
  return keys;
}

bool JSONObject::GetBool(std::string_view key, bool defaultValue) const {
  return Has(key) ? (*this)[key].ToBool() : defaultValue;
}

void JSONObject::AddStringified(std::string_view key, const JSONNode& item) const { Add(key, item.ToText()); }

JSONObject JSONObject::ShallowCopy(std::initializer_list<std::string_view> without) const {
  JSONObject copy;
  for (const auto& [key, member] : *this) {
    if (std::ranges::count(without, key) == 0) copy.Set(key, member);
  }
  return copy;
}

std::span<const JSONObject::Member> JSONObject::members() const { return value().Members(); }

JSONArray::JSONArray() : JSONNode(JSONValue::Make<ArrayValue>()) {}

bool JSONArray::Contains(const JSONNode& node) const { return std::ranges::find(*this, node) != end(); }

JSONArray JSONArray::DeepCopy() const { return Parse(ToString()).AsArray(); }

std::span<const JSONNode> JSONArray::elements() const { return value().Elements(); }

}  // namespace Velkor::Libs::JSON
