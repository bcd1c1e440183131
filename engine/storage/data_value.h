#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/storage/files.h"

namespace engine {

/// A data table that cannot be used. The message gives the file, the entry and the reason.
class DataError final : public AssetError {
 public:
  using AssetError::AssetError;
};

/// A place in a strict JSON data table. Every read checks what it finds, and throws a `DataError` that says
/// where:
///
///     for (const DataValue& piece : DataValue::Load("courses/pieces.json").Items()) {
///       float length = piece["length"].AsFloat();
///       if (length <= 0) piece["length"].Refuse("must be positive");
///     }
class DataValue {
 public:
  /// From the read-only package.
  static DataValue Load(std::string_view assetName);
  static DataValue Parse(std::string_view text, std::string fileName);

  /// A missing member is an error only once it is read without a fallback.
  DataValue operator[](std::string_view key) const;
  bool exists() const { return _node != nullptr; }

  /// Both are empty for a missing value, and keep the file's order.
  std::vector<DataValue> Items() const;
  std::vector<std::pair<std::string, DataValue>> Members() const;
  /// Refuses any other member, which would be a typing mistake.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  std::string AsText() const;
  /// From `[x, y]` and `[x, y, z]`.
  Vec2 AsVec2() const;
  Vec3 AsVec3() const;
  /// From "#rrggbb" or "#rrggbbaa".
  Color AsColor() const;
  /// The index of the text among `choices`.
  int AsChoice(std::initializer_list<std::string_view> choices) const;

  bool AsBool(bool fallback) const { return exists() ? AsBool() : fallback; }
  int AsInt(int fallback) const { return exists() ? AsInt() : fallback; }
  float AsFloat(float fallback) const { return exists() ? AsFloat() : fallback; }
  std::string AsText(std::string_view fallback) const { return exists() ? AsText() : std::string(fallback); }

  [[noreturn]] void Refuse(std::string_view reason) const;

 private:
  struct Document;

  DataValue(std::shared_ptr<const Document> document, const void* node, std::string entry);

  std::vector<float> AsFloats(std::size_t count) const;

  std::shared_ptr<const Document> _document;
  const void* _node;
  std::string _entry;
};

}  // namespace engine
