#include "sdk/core/media/cached_image.h"

#include "engine/render/sprite.h"
#include "foundation/core/base64.h"

namespace sdk {

void CachedImage::Init(const JSONObject& json) {
  _suffix = json["suffix"].ToText();
  _image64 = json["image64"].ToText();
  _sprite.reset();
}

JSONObject CachedImage::ToJSON() const { return {{"suffix", _suffix}, {"image64", GetBase64()}}; }

const std::shared_ptr<engine::Sprite>& CachedImage::GetSprite() {
  if (!_sprite) {
    const auto file = foundation::FromBase64(_image64);
    if (!file) throw engine::ImageError("The cached image is not Base64");
    _sprite = engine::Sprite::Of(std::make_shared<engine::Texture>(engine::Bitmap::Decode(*file)));
  }
  return _sprite;
}

const std::string& CachedImage::GetBase64() const {
  if (_image64.empty() && _sprite) _image64 = foundation::ToBase64(_sprite->texture->bitmap().EncodePng());
  return _image64;
}

}  // namespace sdk
