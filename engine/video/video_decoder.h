#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

/// Where a clip's bytes are: a file, or what was fetched.
struct VideoSource {
  std::string path;
  std::shared_ptr<const std::string> bytes;
};

/// What is known of a clip once it is open.
struct VideoInfo {
  IVec2 size{0};
  double frameSeconds = 0;
  /// 0 when it has no sound that can be played.
  double soundSeconds = 0;
};

/// Where the decoder is to go, and the size of the pictures that it is to make; a size of 0 makes none. Each
/// seek has a generation of its own, and the pictures of earlier ones are dropped.
struct VideoSeek {
  int generation = 0;
  /// Seconds into the clip.
  double time = 0;
  /// The player's clock at that point, which the pictures' clocks follow on, round after round.
  double clock = 0;
  int round = 0;
  IVec2 size{0};
};

/// A decoded picture, stretched to the size that was asked for.
struct VideoPicture {
  std::int64_t frame = 0;
  int round = 0;
  double time = 0;
  double clock = 0;
  Bitmap pixels;
};

/// Decodes one clip on a thread of its own, a few pictures ahead of the player's clock. Made and called by
/// the main thread; destroying it stops the thread.
class VideoDecoder {
 public:
  enum class Status { Opening, Ready, Failed };

  VideoDecoder(VideoSource source, VideoSeek start, bool loop);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  /// Ready once the first picture is decoded.
  Status status() const;
  /// Why it failed, in words that follow "cannot be played: ".
  std::string failure() const;
  const VideoSource& source() const { return _source; }
  /// Valid once ready.
  const VideoInfo& info() const { return _info; }
  /// Whether a picture was skipped because it could not be decoded; asked once.
  bool TakeDamage();
  double cpuSeconds() const;

  void Seek(const VideoSeek& seek);
  void SetLoop(bool loop);

  /// The latest picture that is due at `clock`, dropping those before it; none when none is due yet.
  std::optional<VideoPicture> TakeDue(double clock);
  /// When a clip that does not loop ends, on the player's clock.
  std::optional<double> endClock() const;

  /// For a repeatable run: wait, within a bound, until it is known whether the clip opens...
  void AwaitOpening();
  /// ...and which picture is due at `clock`.
  void AwaitDue(double clock);

 private:
  class Work;

  /// The pictures ahead, of the latest generation.
  static constexpr std::size_t kMostAhead = 4;

  VideoSource _source;
  VideoInfo _info;
  mutable std::mutex _mutex;
  std::condition_variable_any _changed;
  // Guarded by the mutex.
  Status _status = Status::Opening;
  std::string _failure;
  VideoSeek _seek;
  bool _loop = false;
  std::deque<VideoPicture> _pictures;
  std::optional<double> _endClock;
  bool _damaged = false;
  double _cpuSeconds = 0;

  std::jthread _thread;
};

/// The sound of the clip's first audio track, decoded when it is first wanted.
Samples DecodeVideoSound(const VideoSource& source, const std::stop_token& stop);

}  // namespace engine
