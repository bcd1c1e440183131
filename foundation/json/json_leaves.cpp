#include <bit>
#include <cmath>

#include <fmt/format.h>

#include "foundation/core/plain_text.h"
#include "foundation/json/json_value.h"

namespace Velkor::Libs::JSON {
namespace {

using detail::JSONValue;
using detail::TextLayout;

class StringValue final : public JSONValue {
 public:
  explicit StringValue(std::string text) : JSONValue(JSONNODE_TYPE::String), _text(std::move(text)) {}

  std::string Text() const override { return _text; }
  bool IsBlank() const override { return _text.empty(); }
  void SetText(std::string_view text) override { _text = text; }

  void Write(std::string& text, TextLayout /*layout*/) const override {
    text += '"';
    detail::AppendEscaped(text, _text);
    text += '"';
  }

  bool Equals(const JSONValue& other) const override {
    return _text == static_cast<const StringValue&>(other)._text;
  }
  std::size_t Hash() const override { return std::hash<std::string>()(_text); }

 private:
  std::string _text;
};

class NumberValue final : public JSONValue {
 public:
  explicit NumberValue(double number) : JSONValue(JSONNODE_TYPE::Number), _number(number) {}

  std::string Text() const override { return foundation::NumberText(_number); }
  void SetText(std::string_view text) override { _number = foundation::ParseNumber(text).value_or(_number); }
  double ReadNumber() override { return _number; }
  void WriteNumber(double number) override { _number = number; }

  void Write(std::string& text, TextLayout layout) const override {
    // JSON has no words for the others.
    if (!std::isfinite(_number)) return JSONValue::Write(text, layout);
    foundation::AppendNumberText(text, _number);
  }

  bool Equals(const JSONValue& other) const override {
    return this == &other || _number == static_cast<const NumberValue&>(other)._number;
  }
  std::size_t Hash() const override {
    // The two zeros are equal, though their bits are not.
    const auto bits = _number == 0 ? 0 : std::bit_cast<std::uint64_t>(_number);
    return static_cast<std::uint32_t>(bits ^ (bits >> 32));
  }

 private:
  double _number;
};

class BoolValue final : public JSONValue {
 public:
  explicit BoolValue(bool flag) : JSONValue(JSONNODE_TYPE::Boolean), _flag(flag) {}

  std::string Text() const override { return CompactText(); }
  void SetText(std::string_view text) override { _flag = foundation::ParseBool(text).value_or(_flag); }
  bool ReadBool() override { return _flag; }
  void Write(std::string& text, TextLayout /*layout*/) const override { text += _flag ? "true" : "false"; }
  bool Equals(const JSONValue& other) const override { return Hash() == other.Hash(); }
  std::size_t Hash() const override { return _flag ? 1 : 0; }

 private:
  bool _flag;
};

class NullValue final : public JSONValue {
 public:
  NullValue() : JSONValue(JSONNODE_TYPE::NullValue) {}

  std::string Text() const override { return CompactText(); }
  bool ReadBool() override { return false; }
};

class BinaryValue final : public JSONValue {
 public:
  explicit BinaryValue(std::string pairs) : JSONValue(JSONNODE_TYPE::Binary), _pairs(std::move(pairs)) {}

  std::string Text() const override { return _pairs; }
  bool IsBlank() const override { return _pairs.empty(); }
  void SetText(std::string_view text) override { _pairs = text; }
  void Write(std::string& text, TextLayout /*layout*/) const override { text += _pairs; }

 private:
  std::string _pairs;
};

}  // namespace

JSONNode::JSONNode(std::string text) : _value(std::make_shared<StringValue>(std::move(text))) {}

JSONNode::JSONNode(const Bytes& bytes)
    : _value(std::make_shared<BinaryValue>(fmt::format("{:02X}", fmt::join(bytes, "-")))) {}

JSONNode JSONNode::OfNumber(double value) { return JSONValue::Make<NumberValue>(value); }
JSONNode JSONNode::OfBool(bool value) { return JSONValue::Make<BoolValue>(value); }
JSONNull::JSONNull() : JSONNode(JSONValue::Make<NullValue>()) {}
JSONBinary::JSONBinary(std::string pairs) : JSONNode(JSONValue::Make<BinaryValue>(std::move(pairs))) {}

JSONNode::Bytes JSONNode::AsBytes() const {
  return IsBinary() ? foundation::ParseHexPairs(Value()).value_or(Bytes()) : Bytes();
}

}  // namespace Velkor::Libs::JSON
