/*
 * Reads JSON tables through light handles, each made of a shared parsed document, a pointer to one
 * node in it and the path that led there. Parsing makes the document; indexing and listing make
 * further handles on it, so a handle alone keeps the whole tree alive. An absent member gives a
 * handle with a null node, and a typed read of it throws. Those reads share one check of presence
 * and kind, and refusals build their message from the file name and the path.
 */
#include "engine/storage/data_value.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The node travels as a void pointer, which keeps the JSON library out of the header, so it must
// point to this exact Json type. Refuse throws, so the cast is reached only with a node that is
// there.
const Json& Checked(const DataValue& place, const void* node, bool (Json::*isRightKind)() const noexcept,
                    std::string_view kind) {
  if (!node) place.Refuse("is missing");
  const Json& json = *static_cast<const Json*>(node);
  if (!(json.*isRightKind)()) place.Refuse(fmt::format("must be {}", kind));
  return json;
}

}  // namespace

struct DataValue::Document {
  std::string fileName;
  Json root;
};

DataValue::DataValue(std::shared_ptr<const Document> document, const void* node, std::string entry)
    : _document(std::move(document)), _node(node), _entry(std::move(entry)) {}

DataValue DataValue::Load(std::string_view assetName) {
  return Parse(ReadAsset(assetName), std::string(assetName));
}

DataValue DataValue::Parse(std::string_view text, std::string fileName) {
  const auto document = std::make_shared<Document>();
  document->fileName = std::move(fileName);
  try {
    document->root = Json::parse(text);
  } catch (const Json::exception& error) {
    throw DataError(fmt::format("{}: {}", document->fileName, error.what()));
  }
  // The root lives inside the heap-allocated document, so its address stays good however often
  // handles are copied or moved.
  return {document, &document->root, ""};
}

// The path grows even where nothing is found: with no "a" in the table, ["a"]["b"] is a null node
// called "a.b", and reading it names that full path. A node that exists but is no object is
// refused here, not at the later read.
DataValue DataValue::operator[](std::string_view key) const {
  const Json* member = nullptr;
  if (exists()) {
    const Json& object = Checked(*this, _node, &Json::is_object, "an object");
    if (const auto found = object.find(std::string(key)); found != object.end()) member = &*found;
  }
  return {_document, member, fmt::format("{}{}{}", _entry, _entry.empty() ? "" : ".", key)};
}

std::vector<DataValue> DataValue::Items() const {
  std::vector<DataValue> items;
  if (!exists()) return items;
  for (const Json& item : Checked(*this, _node, &Json::is_array, "a list")) {
    // The size is taken before the push, so it is the index of this item: the first under "pieces"
    // becomes "pieces[0]".
    items.push_back({_document, &item, fmt::format("{}[{}]", _entry, items.size())});
  }
  return items;
}

std::vector<std::pair<std::string, DataValue>> DataValue::Members() const {
  std::vector<std::pair<std::string, DataValue>> members;
  if (!exists()) return members;
  for (const auto& member : Checked(*this, _node, &Json::is_object, "an object").items()) {
    // Going through the index operator gives the handle its path, at the price of a second search
    // by key.
    members.emplace_back(member.key(), (*this)[member.key()]);
  }
  return members;
}

void DataValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    // The member's own handle refuses, so the message names the unknown key rather than the table
    // around it.
    if (std::ranges::find(keys, key) == keys.end()) value.Refuse("is not a known key");
  }
}

bool DataValue::AsBool() const {
  return Checked(*this, _node, &Json::is_boolean, "true or false").get<bool>();
}

int DataValue::AsInt() const {
  // The range is checked on a double, before narrowing: 3000000000 is refused instead of wrapping.
  // 2.0 is refused by kind, since JSON parses it as a float.
  const auto value = Checked(*this, _node, &Json::is_number_integer, "a whole number").get<double>();
  if (value < INT_MIN || value > INT_MAX) Refuse("is too large");
  return static_cast<int>(value);
}

float DataValue::AsFloat() const { return Checked(*this, _node, &Json::is_number, "a number").get<float>(); }

std::string DataValue::AsText() const {
  return Checked(*this, _node, &Json::is_string, "a text").get<std::string>();
}

std::vector<float> DataValue::AsFloats(std::size_t count) const {
  std::vector<float> values;
  for (const DataValue& item : Items()) values.push_back(item.AsFloat());
  // A missing value lists no items and so fails here as well, while an item of the wrong kind has
  // already been refused under its own path.
  if (values.size() != count) Refuse(fmt::format("must be a list of {} numbers", count));
  return values;
}

Vec2 DataValue::AsVec2() const {
  const auto values = AsFloats(2);
  return {values[0], values[1]};
}

Vec3 DataValue::AsVec3() const {
  const auto values = AsFloats(3);
  return {values[0], values[1], values[2]};
}

Color DataValue::AsColor() const {
  std::string text = AsText();
  // Six digits mean opaque: "#ff5d73" has 7 characters and becomes "#ff5d73ff".
  if (text.size() == 7) text += "ff";
  const bool wellFormed = text.size() == 9 && text[0] == '#';
  const auto rgba = wellFormed ? ParseExactly<std::uint32_t>(text.substr(1), 16) : std::nullopt;
  if (!rgba) Refuse("must be a colour such as \"#ff5d73\"");
  // For 0xff5d73ff the shift leaves 0xff5d73, and the low byte gives 255 / 255 = 1.
  return Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 255) / 255);
}

int DataValue::AsChoice(std::initializer_list<std::string_view> choices) const {
  const auto found = std::ranges::find(choices, AsText());
  if (found == choices.end()) Refuse(fmt::format("must be one of: {}", fmt::join(choices, ", ")));
  // The result is a position, so reordering the choices at a call changes what it returns: "b"
  // among "a", "b" gives 1.
  return static_cast<int>(found - choices.begin());
}

void DataValue::Refuse(std::string_view reason) const {
  throw DataError(
      fmt::format("{}: {} {}", _document->fileName, _entry.empty() ? "the table" : _entry, reason));
}

}  // namespace engine
