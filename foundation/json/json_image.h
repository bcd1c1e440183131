#pragma once

#include <memory>

#include "foundation/json/json.h"

namespace engine {
class Texture;
}

namespace Velkor::Tools::Extensions::JSONExtensions {

/// Its "width", its "height", and its PNG file in Base64 as "texture".
JSONObject ConvertToJSON(const engine::Texture& image);

/// The picture has the size that its file says. Null when there is no such file in "texture".
std::shared_ptr<engine::Texture> ConvertToTexture2D(const JSONObject& json);

}  // namespace Velkor::Tools::Extensions::JSONExtensions
