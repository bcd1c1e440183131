#include "foundation/json/json_image.h"

#include "engine/render/texture.h"
#include "foundation/core/base64.h"

namespace Velkor::Tools::Extensions::JSONExtensions {

JSONObject ConvertToJSON(const engine::Texture& image) {
  return {{"width", image.width()},
          {"height", image.height()},
          {"texture", foundation::ToBase64(image.bitmap().EncodePng())}};
}

std::shared_ptr<engine::Texture> ConvertToTexture2D(const JSONObject& json) {
  const auto file = foundation::FromBase64(json["texture"].ToText());
  if (!file) return nullptr;
  try {
    return std::make_shared<engine::Texture>(engine::Bitmap::Decode(*file));
  } catch (const engine::ImageError&) {
    return nullptr;
  }
}

}  // namespace Velkor::Tools::Extensions::JSONExtensions
