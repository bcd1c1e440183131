#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource;
class RenderTexture;
class VideoDecoder;
class VideoSession;
struct VideoPicture;
struct VideoSource;

/// Plays a clip, from a file or an http or https address, into a render texture, stretched to its size. It
/// runs on real time, so it plays on while the game is paused. Its sound is the clip's first audio track,
/// which goes through an `AudioSource` that the player adds to its object, with no mixer group, and removes
/// with itself.
///
/// Decoding happens on a thread of the player's own; each frame, the main thread only writes the picture that
/// is due into the target. On a scripted host the frame waits for that picture, so one seed gives one run.
/// Nothing but the file, or the bytes that `Http` fetched, is read: the decoder opens no address itself.
///
/// A clip that cannot be played, for whatever reason, is logged in one line and never becomes prepared; one
/// whose bytes stop making sense as it plays stops there in the same way. The player stops when it is
/// disabled. Main thread only.
class VideoPlayer final : public Component {
 public:
  /// An address that answers with more than this, or takes longer, fails.
  static constexpr std::size_t kMostDownloadBytes = 64 << 20;
  static constexpr double kLongestDownloadSeconds = 120;

  VideoPlayer();
  ~VideoPlayer() override;

  // Set by the scene, and at any time afterwards.
  /// A file, or an http or https address. Read when preparing begins.
  std::string url;
  /// Whether it begins again at its end; otherwise it stops on its last picture.
  bool loop = false;
  /// Silences its sound.
  bool mute = false;
  /// Where the pictures go; with none, the clip plays on unseen.
  std::shared_ptr<RenderTexture> targetTexture;

  /// Opens `url` and decodes the first picture, unless that is under way or done. Asked of a player that is
  /// not running yet, as one in a template that is being built, this and `Play` wait until it is.
  void Prepare();
  /// The clip is open and its first picture is decoded.
  bool prepared() const;
  /// The clip cannot be played, which the log has told: it will not be prepared until it is stopped and
  /// prepared again.
  bool failed() const;
  /// From where it stands, or from the start once it has played to its end; preparing first if need be.
  void Play();
  void Pause();
  /// Closes the clip: the next `Play` or `Prepare` opens it again.
  void Stop();
  bool playing() const { return _playing; }

  /// Back to the first picture, frame 0, which is written into the target as soon as it is decoded.
  void Rewind();
  /// The picture shown, counted from 0 on each round of a loop; -1 when there is none.
  std::int64_t frame() const;
  /// The size of the clip's pictures, once prepared.
  IVec2 size() const;

  /// The processor time that decoding has taken, in seconds, for those who watch its cost.
  double decodingSeconds() const;

  /// Whether this machine has the library that decodes clips: without it every clip fails, whatever its
  /// bytes.
  static bool CanDecode();

 private:
  friend class VideoSystem;

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  /// Takes its sound source along, which would hold the clip's sound for nobody.
  void OnDestroyed() override;

  void Open(VideoSource source);
  void Fail(const std::string& why);
  IVec2 targetSize() const;
  void SeekTo(double time, double clock, int round);
  void Advance(double seconds, bool repeatable);
  /// False until the clip is open and its first picture decoded.
  bool Begin(VideoDecoder& decoder, bool repeatable);
  void Show(VideoPicture picture);
  void FollowWithSound();

  std::unique_ptr<VideoSession> _session;
  Ref<AudioSource> _sound;
  /// Tells the sessions apart, so that a download that ends after its session does is ignored.
  std::uint64_t _sessions = 0;
  bool _playing = false;
  /// What was asked before the player ran.
  enum class Wish { None, Prepare, Play } _wish = Wish::None;
};

}  // namespace engine
