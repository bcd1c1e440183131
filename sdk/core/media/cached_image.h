#pragma once

#include <memory>
#include <string>

#include "sdk/core/names.h"

namespace engine {
struct Sprite;
}

namespace sdk {

/// An image as a JSON record, with the query of the address that it came from. Its sprite is pivoted at the
/// centre.
class CachedImage final : public JSONBasedClass {
 public:
  CachedImage() = default;
  explicit CachedImage(const JSONObject& json) { Init(json); }
  CachedImage(std::string suffix, std::shared_ptr<engine::Sprite> sprite)
      : _suffix(std::move(suffix)), _sprite(std::move(sprite)) {}

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;

  /// Decoded on first use. Throws when the record holds no image.
  const std::shared_ptr<engine::Sprite>& GetSprite();
  /// Encoded on first use.
  const std::string& GetBase64() const;
  bool SuffixEquals(std::string_view suffix) const { return _suffix == suffix; }

 private:
  std::string _suffix;
  mutable std::string _image64;
  std::shared_ptr<engine::Sprite> _sprite;
};

}  // namespace sdk
