/*
 * Writes a JSON tree as compact bytes and reads it back. Each node is one tag byte followed by its
 * payload: a count and the children for containers, a length and the characters for texts, eight
 * bytes for numbers, one for booleans, nothing for null. `Writer` and `Reader` mirror each other,
 * so a change to one needs the same change in the other. The stream, file and Base64 functions
 * only carry the bytes that `Serialize` makes and `Deserialize` takes; the compressed variants
 * throw.
 */
#include "foundation/json/json_binary_form.h"

#include <bit>
#include <istream>
#include <iterator>
#include <ostream>

#include <fmt/format.h>

#include "engine/storage/files.h"
#include "foundation/core/base64.h"

namespace Velkor::Libs::JSON::BinaryForm {
namespace {

using Bytes = JSONNode::Bytes;
using enum JSONNODE_TYPE;

// A text's length goes in groups of seven bits, the lowest first.
constexpr int kGroupBits = 7;
// The top bit of a length byte, 128, says that another group follows.
constexpr std::uint8_t kMoreGroups = 1 << kGroupBits;
// Five groups of seven bits, enough for any 32-bit length.
constexpr int kMostLengthBits = 35;

class Writer {
 public:
  Bytes bytes;

  void Node(const JSONNode& node) {
    // An absent node is written as null, and binary as its hexadecimal text, because `Reader`
    // accepts no binary tag; it comes back as a plain string.
    const JSONNODE_TYPE tag = !node ? NullValue : node.IsBinary() ? String : node.Tag();
    bytes.push_back(static_cast<std::uint8_t>(tag));
    if (tag == Array) Elements(node.AsArray());
    if (tag == Object) Members(node.AsObject());
    if (tag == String) Text(node.Value());
    // The bit pattern is stored rather than digits, so a number comes back without rounding.
    if (tag == Number) LittleEndian(std::bit_cast<std::uint64_t>(node.AsDouble()));
    if (tag == Boolean) bytes.push_back(node.AsBool() ? 1 : 0);
  }

 private:
  void Elements(const JSONArray& array) {
    LittleEndian(static_cast<std::uint32_t>(array.Count()));
    for (const JSONNode& element : array) Node(element);
  }

  void Members(const JSONObject& object) {
    // Count and members come from the same object, which matters for a record, whose object is
    // made on request.
    LittleEndian(static_cast<std::uint32_t>(object.Count()));
    for (const auto& [key, value] : object) {
      Text(key);
      Node(value);
    }
  }

  void Text(std::string_view text) {
    std::size_t length = text.size();
    // Storing into a byte keeps the low eight bits. For 300, the loop pushes 172 (44 plus the
    // marker 128), then 2 follows as the last group; reading gives 44 + 2 * 128 = 300.
    for (; length >= kMoreGroups; length >>= kGroupBits) bytes.push_back(length | kMoreGroups);
    bytes.push_back(length);
    bytes.insert(bytes.end(), text.begin(), text.end());
  }

  void LittleEndian(std::unsigned_integral auto value) {
    // The lowest byte goes first whatever the machine's own order: 258 in 32 bits becomes 2, 1, 0,
    // 0.
    for (std::size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
  }
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

  JSONNode Node(int depth) {
    const auto tag = static_cast<JSONNODE_TYPE>(Byte());
    switch (tag) {
      case Array:
        return Filled(JSONArray(), depth);
      case Object:
        return Filled(JSONObject(), depth);
      case String:
        return Text();
      case Number:
        return std::bit_cast<double>(LittleEndian<std::uint64_t>());
      case NullValue:
        return {};
      case Boolean:
        return Byte() != 0;
      default:
        Refuse("Unknown tag: " + NameOfUnknown(tag));
    }
  }

 private:
  [[noreturn]] static void Refuse(const std::string& reason) {
    throw JSONParseError("Error deserializing JSON. " + reason);
  }

  // Names the two kinds that have a tag but no byte form here; other values are shown as numbers.
  static std::string NameOfUnknown(JSONNODE_TYPE tag) {
    if (tag == None) return "None";
    return tag == Binary ? "Binary" : fmt::to_string(static_cast<int>(tag));
  }

  JSONNode Filled(JSONNode container, int depth) {
    // The root has depth 0, so this bounds the recursion between `Node` and `Filled` before
    // hostile or damaged nesting can exhaust the stack.
    if (depth == JSONNode::kMostDepth) Refuse("Nested too deeply");
    const auto count = LittleEndian<std::uint32_t>();
    // Every child takes at least its tag byte, so a count of 10 with 9 bytes left cannot be right
    // and is refused before any child is read.
    if (count > _rest.size()) Refuse("A count exceeds the bytes that remain");
    for (std::uint32_t i = 0; i < count; ++i) {
      // The key has a statement of its own because it precedes the value in the bytes, while the
      // order in which arguments are evaluated is not fixed.
      const std::string key = container.IsObject() ? Text() : std::string();
      container.Add(key, Node(depth + 1));
    }
    return container;
  }

  std::string Text() {
    std::uint64_t length = 0;
    // Leaving the loop means that the fifth group still announced another, which no length written
    // for a 32-bit size does.
    for (int shift = 0; shift < kMostLengthBits; shift += kGroupBits) {
      const std::uint64_t group = Byte();
      length |= group % kMoreGroups << shift;
      if (group >= kMoreGroups) continue;
      const auto text = Take(length);
      return {text.begin(), text.end()};
    }
    Refuse("A text's length is malformed");
  }

  template <class Unsigned>
  Unsigned LittleEndian() {
    Unsigned value = 0;
    // The byte is widened before the shift, since shifting a plain `int` by 32 or more would be
    // undefined.
    for (std::size_t i = 0; i < sizeof value; ++i) value |= Unsigned{Byte()} << 8 * i;
    return value;
  }

  std::uint8_t Byte() { return Take(1).front(); }

  // All reading passes through here, so this one check guards every access. The result is a view
  // into the caller's bytes, and `_rest` moves on past it.
  std::span<const std::uint8_t> Take(std::uint64_t count) {
    if (count > _rest.size()) Refuse("The bytes end too early");
    return std::exchange(_rest, _rest.subspan(count)).first(count);
  }

  std::span<const std::uint8_t> _rest;
};

std::string SerializeToText(const JSONNode& node) {
  const Bytes bytes = Serialize(node);
  return {bytes.begin(), bytes.end()};
}

[[noreturn]] void RefuseCompression() { throw std::logic_error("Compression support is not built in"); }

}  // namespace

Bytes Serialize(const JSONNode& node) {
  Writer writer;
  writer.Node(node);
  return std::move(writer.bytes);
}

// Reads a single node from the start; whatever follows it is not looked at.
JSONNode Deserialize(std::span<const std::uint8_t> bytes) { return Reader(bytes).Node(0); }

void SaveToStream(const JSONNode& node, std::ostream& stream) { stream << SerializeToText(node); }

void SaveToFile(const JSONNode& node, const std::filesystem::path& path) {
  engine::WriteFile(path, SerializeToText(node));
}

std::string SaveToBase64(const JSONNode& node) { return foundation::ToBase64(Serialize(node)); }

// Consumes the stream to its end, so nothing else can be read from it afterwards.
JSONNode LoadFromStream(std::istream& stream) {
  return Deserialize(Bytes(std::istreambuf_iterator<char>(stream), {}));
}

JSONNode LoadFromFile(const std::filesystem::path& path) {
  const auto content = engine::ReadFile(path);
  // An unreadable file is reported apart from malformed content, which raises `JSONParseError`.
  if (!content) throw std::runtime_error("Cannot read " + path.string());
  return Deserialize(Bytes(content->begin(), content->end()));
}

JSONNode LoadFromBase64(std::string_view text) {
  const auto bytes = foundation::FromBase64(text);
  if (!bytes) throw JSONParseError("Error deserializing JSON. The text is not Base64");
  return Deserialize(*bytes);
}

void SaveToCompressedStream(const JSONNode& /*node*/, std::ostream& /*stream*/) { RefuseCompression(); }
void SaveToCompressedFile(const JSONNode& /*node*/, const std::filesystem::path& /*path*/) {
  RefuseCompression();
}
std::string SaveToCompressedBase64(const JSONNode& /*node*/) { RefuseCompression(); }
JSONNode LoadFromCompressedStream(std::istream& /*stream*/) { RefuseCompression(); }
JSONNode LoadFromCompressedFile(const std::filesystem::path& /*path*/) { RefuseCompression(); }
JSONNode LoadFromCompressedBase64(std::string_view /*text*/) { RefuseCompression(); }

}  // namespace Velkor::Libs::JSON::BinaryForm
