#include "engine/video/video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/render/render_texture.h"

namespace engine {

/// The open clip and its decoding thread.
class VideoSession {};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

// Decoding is still to come: for now a player never becomes prepared.
void VideoPlayer::Prepare() {}
bool VideoPlayer::prepared() const { return false; }
void VideoPlayer::Play() {
  Prepare();
  _playing = true;
}
void VideoPlayer::Pause() { _playing = false; }
void VideoPlayer::Stop() {
  _playing = false;
  _session.reset();
}
void VideoPlayer::Rewind() {}
std::int64_t VideoPlayer::frame() const { return -1; }
double VideoPlayer::time() const { return 0; }
IVec2 VideoPlayer::size() const { return {}; }
double VideoPlayer::decodingSeconds() const { return 0; }

}  // namespace engine
