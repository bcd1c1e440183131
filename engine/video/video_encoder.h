#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/bitmap.h"

namespace engine {

/// What a clip made by code holds: pictures of one size at a steady rate, and sound at `kSampleRate`.
struct VideoRecipe {
  std::vector<Bitmap> pictures;
  int framesPerSecond = 30;
  /// None makes a clip without an audio track.
  Samples sound;
};

/// An MP4 file's bytes, for a clip that the program makes itself: H.264 where that encoder is there, else
/// MPEG-4 Part 2, and AAC sound. Throws `std::invalid_argument` for a recipe without pictures or with
/// pictures of different sizes, and `std::runtime_error` when the encoder fails.
std::string EncodeVideo(const VideoRecipe& recipe);

}  // namespace engine
