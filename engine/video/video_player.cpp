/*
 * Plays a clip by letting a clock on the main thread follow a decoder. Preparing makes a session,
 * which holds the state of one opening of a clip, and joins the player to a per-engine system that
 * calls it once a frame. Such a call returns early until the decoder is ready, then moves the
 * clock on while playing, shows the picture that is due and lets the sound follow. Stopping drops
 * the session and leaves the system; a failure keeps the session but drops its decoder.
 */
#include "engine/video/video_player.h"

#include <cctype>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/video/av_io.h"
#include "engine/video/video_decoder.h"

namespace engine {
namespace {

/// "ftp://host/clip.mp4" and the like, which are not to be taken for the name of a file.
bool HasOtherScheme(const std::string& url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0 || IsWebAddress(url)) return false;
  return std::isalpha(static_cast<unsigned char>(url[0])) &&
         std::ranges::all_of(url.substr(0, colon), [](unsigned char letter) {
           return std::isalnum(letter) || letter == '+' || letter == '-' || letter == '.';
         });
}

}  // namespace

/// Runs the clocks of the players that are open, on real time, just before the frame is drawn.
class VideoSystem {
 public:
  VideoSystem() {
    Engine::Current().Every(Phase::Effects, [this] { Update(); });
  }

  void Join(VideoPlayer& player) { _players.emplace_back(player); }
  void Leave(const VideoPlayer& player) {
    std::erase_if(_players, [&](const Ref<VideoPlayer>& joined) { return joined.get() == &player; });
  }

 private:
  void Update() {
    const bool repeatable = CurrentHost().repeatable();
    // A copy: a player that fails leaves the list.
    for (const Ref<VideoPlayer>& player : std::vector(_players)) {
      if (player) Guarded("a video player", [&] { player->Advance(Time::realDelta(), repeatable); });
    }
  }

  std::vector<Ref<VideoPlayer>> _players;
};

/// An open clip, as the main thread follows it.
class VideoSession {
 public:
  std::uint64_t serial = 0;
  /// None while the clip is being fetched, and once it has failed.
  std::unique_ptr<VideoDecoder> decoder;
  bool failed = false;
  bool prepared = false;

  int generation = 0;
  IVec2 size{0};
  double clock = 0;
  std::optional<VideoPicture> shown;
  bool soundBegun = false;
  bool damageTold = false;
  // Taken over from the decoder when a failure drops it, so that the total does not fall back.
  double cpuSecondsBefore = 0;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnDestroyed() {
  Stop();
  if (_sound) _sound->Destroy();
}

void VideoPlayer::OnEnabled() {
  const Wish wish = std::exchange(_wish, Wish::None);
  if (wish == Wish::Play) Play();
  if (wish == Wish::Prepare) Prepare();
}

void VideoPlayer::Prepare() {
  if (!running()) {
    // Relies on the order None, Prepare, Play: a wish to play is not lowered to one to prepare.
    _wish = std::max(_wish, Wish::Prepare);
    return;
  }
  // A session that failed counts too, so a failed clip is not tried again until Stop() has dropped
  // it.
  if (_session) return;
  _session = std::make_unique<VideoSession>();
  _session->serial = ++_sessions;
  PerEngine<VideoSystem>().Join(*this);
  if (HasOtherScheme(url)) return Fail("it is neither a file nor an http or https address");
  if (!IsWebAddress(url)) return Open({.path = url});

  // The decoder reads memory: it never reaches the network itself.
  const auto current = [self = Ref(*this), serial = _session->serial] {
    // The player may be gone, stopped or prepared anew when the answer comes. If session 1 is
    // stopped and session 2 opened, the reply to 1 finds serial 2 and gets null.
    return self && self->_session && self->_session->serial == serial ? self.get() : nullptr;
  };
  Http::Download(
      {.url = url, .timeoutSeconds = kLongestDownloadSeconds, .mostReplyBytes = kMostDownloadBytes})
      .Then(
          [current](const std::string& bytes) {
            if (VideoPlayer* self = current())
              self->Open({.bytes = std::make_shared<const std::string>(bytes)});
          },
          [current](const Error& error) {
            if (VideoPlayer* self = current()) self->Fail(error.message());
          });
}

void VideoPlayer::Open(VideoSource source) {
  _session->size = targetSize();
  _session->decoder =
      std::make_unique<VideoDecoder>(std::move(source), VideoSeek{.size = _session->size}, loop);
}

void VideoPlayer::Fail(const std::string& why) {
  Log::Warning("The video \"{}\" cannot be played: {}", url, why);
  if (_sound) _sound->Stop();
  if (_session->decoder) _session->cpuSecondsBefore += _session->decoder->cpuSeconds();
  _session->decoder.reset();
  _session->failed = true;
}

bool VideoPlayer::prepared() const { return _session && _session->prepared; }
bool VideoPlayer::failed() const { return _session && _session->failed; }

void VideoPlayer::Play() {
  if (!running()) {
    _wish = Wish::Play;
    return;
  }
  // While the player runs, this leaves a session behind even when the clip fails, so it can be
  // read below.
  Prepare();
  // A clip that has played to its end plays again from the start.
  const VideoDecoder* decoder = _session->decoder.get();
  const auto end = decoder && _session->prepared ? decoder->endClock() : std::nullopt;
  // Advance holds the clock at the end and clears _playing there: with an end of 12.5 the clock
  // stands at 12.5, and the clip rewinds. One that is still playing is left alone.
  if (!_playing && end && _session->clock >= *end) Rewind();
  _playing = true;
}

void VideoPlayer::Pause() {
  _playing = false;
  if (_wish == Wish::Play) _wish = Wish::Prepare;
}

void VideoPlayer::Stop() {
  _playing = false;
  _wish = Wish::None;
  if (_sound) _sound->Stop();
  if (!_session) return;
  _session.reset();
  PerEngine<VideoSystem>().Leave(*this);
}

// Leaves _playing as it is. Clearing soundBegun makes the sound start from its beginning, and
// frame() gives -1 until a picture is taken from the decoder again.
void VideoPlayer::Rewind() {
  if (!_session) return;
  if (_sound) _sound->Stop();
  _session->clock = 0;
  _session->soundBegun = false;
  _session->shown.reset();
  SeekTo(0, 0, 0);
}

std::int64_t VideoPlayer::frame() const { return _session && _session->shown ? _session->shown->frame : -1; }

IVec2 VideoPlayer::size() const { return prepared() ? _session->decoder->info().size : IVec2(0); }

double VideoPlayer::decodingSeconds() const {
  if (!_session) return 0;
  return _session->cpuSecondsBefore + (_session->decoder ? _session->decoder->cpuSeconds() : 0);
}

bool VideoPlayer::CanDecode() {
  try {
    av::Lib();
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

IVec2 VideoPlayer::targetSize() const { return targetTexture ? targetTexture->size() : IVec2(0); }

void VideoPlayer::SeekTo(double time, double clock, int round) {
  VideoSession& session = *_session;
  session.size = targetSize();
  if (session.decoder) {
    session.decoder->Seek({.generation = ++session.generation,
                           .time = time,
                           .clock = clock,
                           .round = round,
                           .size = session.size});
  }
}

void VideoPlayer::Advance(double seconds, bool repeatable) {
  if (!_session) return;
  VideoSession& session = *_session;
  VideoDecoder* decoder = session.decoder.get();
  if (!decoder) return;
  if (!session.prepared && !Begin(*decoder, repeatable)) return;
  // Bytes that stop making sense later on end the clip too.
  if (decoder->status() == VideoDecoder::Status::Failed) {
    // Both flags fall before Fail, which drops the decoder; later frames then return at the check
    // for it above.
    session.prepared = _playing = false;
    return Fail(decoder->failure());
  }

  decoder->SetLoop(loop);
  // A new target, or one of another size, needs the picture shown made again at its size.
  if (targetSize() != session.size) {
    // The clock goes back to that of the picture shown, so that this picture falls due again: with
    // the picture's clock at 2.00 and the session's at 2.03, the session's returns to 2.00.
    const VideoPicture* shown = session.shown ? &*session.shown : nullptr;
    session.clock = shown ? shown->clock : session.clock;
    SeekTo(shown ? shown->time : 0, session.clock, shown ? shown->round : 0);
  }
  if (_playing) session.clock += seconds;
  if (repeatable) decoder->AwaitDue(session.clock);
  if (auto due = decoder->TakeDue(session.clock)) Show(std::move(*due));

  if (const auto end = decoder->endClock(); end && session.clock >= *end) {
    session.clock = *end;
    _playing = false;
  }
  if (decoder->TakeDamage() && !std::exchange(session.damageTold, true)) {
    Log::Warning("The video \"{}\" has pictures that cannot be decoded, which are skipped", url);
  }
  FollowWithSound();
}

bool VideoPlayer::Begin(VideoDecoder& decoder, bool repeatable) {
  if (repeatable) decoder.AwaitOpening();
  switch (decoder.status()) {
    case VideoDecoder::Status::Opening:
      return false;
    case VideoDecoder::Status::Failed:
      Fail(decoder.failure());
      return false;
    case VideoDecoder::Status::Ready:
      break;
  }
  _session->prepared = true;
  if (const double seconds = decoder.info().soundSeconds; seconds > 0) {
    if (!_sound) _sound = object().Add<AudioSource>();
    // The function captures the source and not the decoder, so it does not reach into a decoder
    // that Fail or Stop has dropped.
    auto clip = std::make_shared<AudioClip>(
        url, seconds,
        [source = decoder.source()](const std::stop_token& stop) { return DecodeVideoSound(source, stop); });
    _sound->SetClip(clip);
    Audio::Prepare(clip);
  }
  return true;
}

void VideoPlayer::Show(VideoPicture picture) {
  VideoSession& session = *_session;
  // A new round, as when a loop starts over, makes FollowWithSound play the sound from its start.
  if (session.shown && session.shown->round != picture.round) session.soundBegun = false;
  // A picture decoded for another target size does not fit and is not written, though its frame
  // still counts as shown.
  if (targetTexture && picture.pixels.size() == targetTexture->size()) {
    targetTexture->Replace(std::move(picture.pixels));
  }
  picture.pixels = {};
  session.shown = std::move(picture);
}

void VideoPlayer::FollowWithSound() {
  if (!_sound || !_sound->clip()) return;
  _sound->mute = mute;
  // The player restarts the sound itself with each round, so the source must not loop on its own.
  _sound->loop = false;
  // Pausing comes before the flag is touched, so a sound that has not begun yet is later started
  // by Play and not by UnPause.
  if (!_playing) return _sound->Pause();
  // Each round begins the sound again, so that the two never drift apart.
  if (!std::exchange(_session->soundBegun, true)) return _sound->Play();
  _sound->UnPause();
}

}  // namespace engine
