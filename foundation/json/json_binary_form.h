#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "foundation/json/json.h"

/// A tree as bytes: each node is its tag and then its content. A record is written as its object, and a
/// binary node as its text. The readers take the first node, and throw `JSONParseError` for bytes that hold
/// none.
namespace Velkor::Libs::JSON::BinaryForm {

JSONNode::Bytes Serialize(const JSONNode& node);
JSONNode Deserialize(std::span<const std::uint8_t> bytes);

void SaveToStream(const JSONNode& node, std::ostream& stream);
/// Makes the file's folder when it is missing.
void SaveToFile(const JSONNode& node, const std::filesystem::path& path);
std::string SaveToBase64(const JSONNode& node);

/// Reads the stream to its end.
JSONNode LoadFromStream(std::istream& stream);
JSONNode LoadFromFile(const std::filesystem::path& path);
JSONNode LoadFromBase64(std::string_view text);

// Compression is not built in: all of these throw.
void SaveToCompressedStream(const JSONNode& node, std::ostream& stream);
void SaveToCompressedFile(const JSONNode& node, const std::filesystem::path& path);
std::string SaveToCompressedBase64(const JSONNode& node);
JSONNode LoadFromCompressedStream(std::istream& stream);
JSONNode LoadFromCompressedFile(const std::filesystem::path& path);
JSONNode LoadFromCompressedBase64(std::string_view text);

}  // namespace Velkor::Libs::JSON::BinaryForm
