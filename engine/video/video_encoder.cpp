#include "engine/video/video_encoder.h"

#include <stdexcept>

namespace engine {

std::string EncodeVideo(const VideoRecipe& recipe) {
  if (recipe.pictures.empty()) throw std::invalid_argument("A clip needs pictures");
  throw std::runtime_error("The video encoder is still to come");
}

}  // namespace engine
