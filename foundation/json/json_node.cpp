#include "foundation/json/json_node.h"

#include <cmath>
#include <limits>

#include "foundation/json/json_value.h"

namespace Velkor::Libs::JSON {
namespace {

/// Toward zero, and no further than the type reaches.
template <class Integer>
Integer Truncated(double number) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(number)) return 0;
  if (number >= static_cast<double>(Limits::max())) return Limits::max();
  if (number <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(number);
}

}  // namespace

detail::JSONValue& JSONNode::value() const {
  // It has no state, so every absent node on every thread may share it.
  static detail::JSONValue absent(JSONNODE_TYPE::None);
  return _value ? *_value : absent;
}

std::string JSONNode::Escape(std::string_view text) {
  std::string escaped;
  detail::AppendEscaped(escaped, text);
  return escaped;
}

JSONNode::operator bool() const { return Tag() != JSONNODE_TYPE::None && Tag() != JSONNODE_TYPE::NullValue; }
JSONNODE_TYPE JSONNode::Tag() const { return _value ? _value->tag() : JSONNODE_TYPE::None; }

std::optional<std::string> JSONNode::ToTextOrNone() const {
  return *this ? std::optional(Value()) : std::nullopt;
}

std::vector<std::string> JSONNode::ToTexts() const {
  std::vector<std::string> texts;
  for (const JSONNode& element : value().Elements()) texts.push_back(element.ToText());
  return texts;
}

int JSONNode::AsInt() const { return Truncated<int>(AsDouble()); }
std::int64_t JSONNode::AsLong() const { return Truncated<std::int64_t>(AsDouble()); }
double JSONNode::AsDouble() const { return value().ReadNumber(); }
bool JSONNode::AsBool() const { return value().ReadBool(); }
std::string JSONNode::AsString() const { return record() ? std::string() : Value(); }
JSONArray JSONNode::AsArray() const { return JSONArray(value().AsContainer(*this, JSONNODE_TYPE::Array)); }
JSONObject JSONNode::AsObject() const {
  return JSONObject(value().AsContainer(*this, JSONNODE_TYPE::Object));
}
std::shared_ptr<JSONBasedClass> JSONNode::record() const { return value().Record(); }

std::string JSONNode::Value() const { return value().Text(); }
void JSONNode::SetValue(std::string_view text) const { value().SetText(text); }
void JSONNode::SetNumber(double number) const { value().WriteNumber(number); }
void JSONNode::SetBool(bool flag) const { value().WriteBool(flag); }

int JSONNode::Count() const { return value().Count(); }
JSONNode JSONNode::operator[](std::string_view key) const { return value().Get(*this, key); }
JSONNode JSONNode::operator[](int index) const { return value().GetAt(*this, index); }
bool JSONNode::Has(std::string_view key) const { return value().Has(key); }

std::vector<JSONNode> JSONNode::Children() const {
  const auto elements = value().Elements();
  std::vector<JSONNode> children(elements.begin(), elements.end());
  for (const JSONObject::Member& member : value().Members()) children.push_back(member.second);
  return children;
}

void JSONNode::Set(std::string_view key, JSONNode item) const { value().Set(key, std::move(item)); }
void JSONNode::Set(int index, JSONNode item) const { value().SetAt(index, std::move(item)); }
void JSONNode::Add(std::string_view key, JSONNode item) const { value().Add(key, std::move(item)); }
void JSONNode::Add(JSONNode item) const { value().Append(std::move(item)); }

JSONNode JSONNode::Accumulate(std::string_view key, JSONNode item) const {
  Add(key, std::move(item));
  return record() ? JSONNode() : *this;
}

JSONNode JSONNode::SafeAccumulate(std::string_view key, const JSONNode& item) const {
  return item || record() ? Accumulate(key, item) : *this;
}

JSONNode JSONNode::Remove(std::string_view key) const { return value().Remove(key); }
JSONNode JSONNode::Remove(int index) const { return value().RemoveAt(index); }
JSONNode JSONNode::RemoveNode(const JSONNode& node) const { return value().RemoveNode(node); }

void JSONNode::SetInline(bool isInline) const { value().SetInline(isInline); }

std::string JSONNode::ToString() const {
  std::string text;
  WriteToStringBuilder(text, 0, 0, JSON_TEXTMODE::Compact);
  return text;
}

std::string JSONNode::ToString(int indent) const {
  std::string text;
  WriteToStringBuilder(text, 0, indent, JSON_TEXTMODE::Indent);
  return text;
}

void JSONNode::WriteToStringBuilder(std::string& builder, int indent, int indentStep,
                                    JSON_TEXTMODE mode) const {
  value().Write(builder, {indent, indentStep, mode});
}

bool JSONNode::operator==(const JSONNode& other) const {
  if (!*this || !other) return !*this && !other;
  return Tag() == other.Tag() && value().Equals(other.value());
}

std::size_t JSONNode::GetHashCode() const { return *this ? value().Hash() : 0; }

}  // namespace Velkor::Libs::JSON
