/*
 * Decodes a clip's pictures ahead of a clock on a thread of its own, and its sound in one blocking
 * call. On the thread, Work opens the clip, then alternates between WaitForWork, which sleeps
 * until there is room in the queue, a seek or a new round, and DecodeNext, which turns the next
 * frame into queued pictures. On the caller's side, Seek and TakeDue empty the queue, while
 * AwaitOpening and AwaitDue block until the thread has caught up. The two sides meet in the
 * decoder's fields under one mutex, and one condition variable wakes either of them.
 */
#include "engine/video/video_decoder.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "engine/video/av_io.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// How long a repeatable run waits for the decoder before it goes on without the picture.
constexpr auto kLongestWait = 20s;
/// The library's fastest conversion, for pictures that keep their size, leaves out the last pixels of a row
/// whose width is no multiple of 8; careful rounding takes another way.
constexpr int kScaling = SWS_BILINEAR | SWS_ACCURATE_RND;
/// Two times closer than this are one.
constexpr double kSameTime = 1e-6;

// Counts the calling thread alone, so Account has to run on the decoding thread to give the
// decoder's figure.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsOf(std::int64_t timestamp, AVRational base) {
  return static_cast<double>(timestamp) * av_q2d(base);
}

/// The first audio stream in the file's order, or -1.
int FirstSoundStream(const AVFormatContext& format) {
  for (unsigned i = 0; i < format.nb_streams; ++i) {
    if (format.streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) return static_cast<int>(i);
  }
  return -1;
}

av::Codec OpenDecoder(const AVStream& stream) {
  const AVCodec* decoder = av::Lib().avcodec_find_decoder(stream.codecpar->codec_id);
  if (!decoder) throw std::runtime_error("its codec is not supported");
  av::Codec codec(av::Lib().avcodec_alloc_context3(decoder));
  if (!codec) throw std::runtime_error("out of memory");
  // The parameters carry the size or sample format and the codec's own header data over from the
  // file, so they must be in place before the codec is opened.
  av::Check(av::Lib().avcodec_parameters_to_context(codec.get(), stream.codecpar),
            "its codec cannot be set up");
  // One thread a clip is plenty for the sizes that are shown, and it keeps a run repeatable.
  codec->thread_count = 1;
  av::Check(av::Lib().avcodec_open2(codec.get(), decoder, nullptr), "its codec cannot be opened");
  return codec;
}

// Bytes win over the path when a source has both.
std::unique_ptr<av::Input> InputFor(const VideoSource& source) {
  return source.bytes ? std::make_unique<av::Input>(source.bytes) : std::make_unique<av::Input>(source.path);
}

}  // namespace

/// What the decoding thread owns.
class VideoDecoder::Work {
 public:
  Work(VideoDecoder& owner, VideoSource source) : _owner(owner), _source(std::move(source)) {}

  // An exception from opening or decoding ends the loop for good: the status stays Failed, and a
  // later Seek does not revive the thread.
  void Run(const std::stop_token& stop) {
    try {
      av::Lib().av_log_set_level(AV_LOG_QUIET);
      Open();
      while (WaitForWork(stop)) DecodeNext();
    } catch (const std::exception& error) {
      Fail(error.what());
    }
    Account();
  }

 private:
  void Open() {
    _input = InputFor(_source);
    _format = _input->Open();
    _stream = av::Lib().av_find_best_stream(_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (_stream < 0) throw std::runtime_error("it has no pictures");
    const AVStream& stream = *_format->streams[_stream];
    _codec = OpenDecoder(stream);
    if (_codec->width <= 0 || _codec->height <= 0) throw std::runtime_error("its pictures have no size");
    _base = stream.time_base;
    // A stream may start at a timestamp other than 0. Times are counted from this origin, so that
    // seeks, rounds and clocks can take the clip to begin at 0.
    _origin = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    // The average rate comes first, then the stream's base rate, then 30 a second. A rate of
    // 30000/1001 gives 1001/30000, about 0.0334 seconds. The result must not be 0, because Emit
    // divides by it.
    const AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
    const double frameSeconds = rate.num > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;

    VideoInfo info{.size = {_codec->width, _codec->height}, .frameSeconds = frameSeconds};
    if (const int sound = FirstSoundStream(*_format); sound >= 0) {
      const AVStream& track = *_format->streams[sound];
      // The track's own length is preferred to that of the whole file, which may be longer. If
      // neither is known, soundSeconds stays 0.
      if (track.duration > 0) {
        info.soundSeconds = SecondsOf(track.duration, track.time_base);
      } else if (_format->duration > 0) {
        info.soundSeconds = static_cast<double>(_format->duration) / AV_TIME_BASE;
      }
    }
    // Written once, before Emit sets Ready under the same mutex. info() takes no lock, so its
    // caller must have seen Ready first.
    const std::scoped_lock lock(_owner._mutex);
    _owner._info = info;
  }

  /// False once the thread is to stop.
  bool WaitForWork(const std::stop_token& stop) {
    Account();
    std::unique_lock lock(_owner._mutex);
    // Sleeps while the queue is full, or after the end of a clip that does not loop. A seek is
    // taken up even then, and a stop request wakes the wait by way of the token.
    _owner._changed.wait(lock, stop, [&] {
      const bool restarted = _owner._seek.generation != _seek.generation || !_begun;
      const bool loopsAgain = _owner._endClock && _owner._loop;
      return restarted || loopsAgain || (!_owner._endClock && _owner._pictures.size() < kMostAhead);
    });
    if (stop.stop_requested()) return false;
    // The first seek may have generation 0, just like the default one held here, so _begun is what
    // makes sure that it is carried out.
    if (_owner._seek.generation != _seek.generation || !_begun) {
      _begun = true;
      _seek = _owner._seek;
      // Seeking reads the file, so the lock is given up first and the caller's thread is not held
      // up meanwhile.
      lock.unlock();
      SeekTo(_seek.time);
      // Links the clip's time to the player's clock. A seek to 3 s at clock 12 gives an offset of
      // 9, so the picture at 3.5 s is due at 12.5.
      _roundOffset = _seek.clock - _seek.time;
      _round = _seek.round;
      _earliest = _seek.time;
    } else if (_owner._endClock) {
      // Reached when looping was switched on after the clip had ended: the next round follows on
      // from the clock at which it ended.
      _owner._endClock.reset();
      lock.unlock();
      NextRound();
    }
    return true;
  }

  void SeekTo(double seconds) {
    // Seconds become ticks of the stream: with a base of 1/90000, 2 s is the origin plus 180000.
    const auto timestamp = _origin + static_cast<std::int64_t>(seconds / av_q2d(_base));
    // If the seek fails, the clip is rewound to its start instead. DecodeNext holds back what
    // comes before _earliest, so the same picture is reached, only after more decoding.
    if (av::Lib().av_seek_frame(_format, _stream, timestamp, AVSEEK_FLAG_BACKWARD) < 0) {
      av::Check(av::Lib().avformat_seek_file(_format, _stream, INT64_MIN, _origin, _origin, 0),
                "it cannot be rewound");
    }
    // Without the flush, the decoder would go on from pictures before the jump, and after draining
    // it would take no more packets.
    av::Lib().avcodec_flush_buffers(_codec.get());
    _draining = false;
    _candidate.reset();
  }

  void NextRound() {
    // With an offset of 9 and a round of 5 s, the next round starts at clock 14. The end of the
    // clip must have been reached, or _roundSeconds would be too short.
    _roundOffset += _roundSeconds;
    ++_round;
    _earliest = 0;
    SeekTo(0);
  }

  void DecodeNext() {
    av::Frame frame = NextFrame();
    if (!frame) return EndOfClip();

    const std::int64_t timestamp =
        frame->best_effort_timestamp == AV_NOPTS_VALUE ? frame->pts : frame->best_effort_timestamp;
    const double time = SecondsOf(timestamp - _origin, _base);
    const double length =
        frame->pkt_duration > 0 ? SecondsOf(frame->pkt_duration, _base) : _owner._info.frameSeconds;
    // Counted before damaged pictures are turned away, so that one at the end of the clip does not
    // shorten the round.
    _roundSeconds = std::max(_roundSeconds, time + length);
    // The first picture must come first: a decoder that passed over it has met bytes that it cannot read.
    const bool spoiled = frame->decode_error_flags != 0 || (frame->flags & AV_FRAME_FLAG_CORRUPT) != 0;
    if (!_decodedAny && (spoiled || time > _owner._info.frameSeconds / 2)) {
      throw std::runtime_error("its first picture cannot be decoded");
    }
    if (spoiled) return MarkDamaged();

    // After a seek, the decoder starts from the key picture before the time asked for: the picture that is
    // shown then is the last one that begins by that time.
    if (time < _earliest - kSameTime) {
      _candidate = std::move(frame);
      _candidateTime = time;
      return;
    }
    // With pictures every 0.04 s and a seek to 1.01, the one at 1.00 is still held when 1.04
    // arrives, and both are queued. A seek to exactly 1.00 finds its own picture, and the held one
    // at 0.96 is dropped.
    if (_candidate && time > _earliest + kSameTime) Emit(*_candidate, _candidateTime);
    _candidate.reset();
    // Below the time of any picture that follows in this round, so nothing more is held back until
    // the next seek or round.
    _earliest = -1;
    Emit(*frame, time);
  }

  void EndOfClip() {
    // A seek past the start of the last picture finds no later one to release the candidate, so
    // the end of the clip does.
    if (_candidate) Emit(*std::exchange(_candidate, nullptr), _candidateTime);
    if (!_decodedAny) throw std::runtime_error("it has no picture that can be decoded");
    std::unique_lock lock(_owner._mutex);
    if (_owner._loop) {
      lock.unlock();
      return NextRound();
    }
    // On the player's clock: an offset of 9 and a round of 5 s end at 14. Until a seek or looping
    // clears it, WaitForWork does not ask for more pictures.
    _owner._endClock = _roundOffset + _roundSeconds;
    _owner._changed.notify_all();
  }

  /// Null at the end of the clip.
  av::Frame NextFrame() {
    av::Frame frame = av::NewFrame();
    const av::Packet packet = av::NewPacket();
    while (true) {
      // The decoder is emptied before it is fed: one packet may yield no picture or several, and a
      // new packet is read only when none is ready.
      const int received = av::Lib().avcodec_receive_frame(_codec.get(), frame.get());
      if (received == 0) return frame;
      if (received == AVERROR_EOF) return nullptr;
      if (received != AVERROR(EAGAIN)) Damaged(received);
      // While draining there is nothing left to feed, so any answer other than a picture ends the
      // clip.
      if (_draining) return nullptr;

      const int read = av::Lib().av_read_frame(_format, packet.get());
      if (read < 0) {
        // The end, or bytes that stop making sense: either way, what the decoder holds still comes out.
        _draining = true;
        av::Lib().avcodec_send_packet(_codec.get(), nullptr);
        continue;
      }
      // Packets of other streams, such as the sound, are passed over.
      if (packet->stream_index == _stream) {
        const int sent = av::Lib().avcodec_send_packet(_codec.get(), packet.get());
        if (sent < 0 && sent != AVERROR(EAGAIN)) Damaged(sent);
      }
      av::Lib().av_packet_unref(packet.get());
    }
  }

  /// A picture that cannot be decoded fails a clip that has shown none yet, and is skipped in one that has.
  void Damaged(int code) {
    if (!_decodedAny) {
      throw std::runtime_error(fmt::format("its first picture cannot be decoded: {}", av::Describe(code)));
    }
    MarkDamaged();
  }

  void MarkDamaged() {
    const std::scoped_lock lock(_owner._mutex);
    _owner._damaged = true;
  }

  void Emit(const AVFrame& frame, double time) {
    // The number is rounded because times are seldom exact multiples: at 0.04 s a picture, 0.1199
    // s is picture 3.
    VideoPicture picture{.frame = std::llround(time / _owner._info.frameSeconds),
                         .round = _round,
                         .time = time,
                         .clock = _roundOffset + time};
    // Converted before the lock is taken, since scaling is slow and the caller's thread may be
    // waiting for the mutex.
    if (_seek.size.x > 0 && _seek.size.y > 0) picture.pixels = Stretched(frame, _seek.size);
    _decodedAny = true;
    const std::scoped_lock lock(_owner._mutex);
    // A seek may have come in during the conversion and cleared the queue. A picture from before
    // it must not be put back in.
    if (_owner._seek.generation != _seek.generation) return;
    _owner._pictures.push_back(std::move(picture));
    _owner._status = Status::Ready;
    _owner._changed.notify_all();
  }

  Bitmap Stretched(const AVFrame& frame, IVec2 size) {
    // The library either keeps the context it is given or frees it and makes another, so ownership
    // is released to it and the result taken back. Pictures of unchanged size and format reuse one
    // scaler.
    _scaler.reset(av::Lib().sws_getCachedContext(_scaler.release(), frame.width, frame.height,
                                                 static_cast<AVPixelFormat>(frame.format), size.x, size.y,
                                                 AV_PIX_FMT_RGBA, kScaling, nullptr, nullptr, nullptr));
    if (!_scaler) throw std::runtime_error("its pictures cannot be converted");
    Bitmap bitmap(size);
    // A bitmap's rows run from the bottom up, so the scaler writes from the last row back.
    auto* top = reinterpret_cast<std::uint8_t*>(bitmap.pixels().data()) +
                static_cast<std::ptrdiff_t>(size.y - 1) * size.x * 4;
    std::uint8_t* target[] = {top};
    // For 4 by 3 pixels, the top row starts at byte 32 and each row lies 16 bytes before the last,
    // so the third ends up at byte 0.
    const int stride[] = {-size.x * 4};
    av::Lib().sws_scale(_scaler.get(), frame.data, frame.linesize, 0, frame.height, target, stride);
    return bitmap;
  }

  void Fail(const std::string& why) {
    const std::scoped_lock lock(_owner._mutex);
    _owner._status = Status::Failed;
    _owner._failure = why;
    _owner._changed.notify_all();
  }

  // Called before each wait and once as the thread ends, so cpuSeconds lags behind by the picture
  // in progress.
  void Account() {
    const double seconds = ThreadCpuSeconds();
    const std::scoped_lock lock(_owner._mutex);
    _owner._cpuSeconds = seconds;
  }

  VideoDecoder& _owner;
  VideoSource _source;
  std::unique_ptr<av::Input> _input;
  // Obtained from _input and not freed here, so _input has to live as long as it is used.
  AVFormatContext* _format = nullptr;
  int _stream = -1;
  av::Codec _codec;
  av::Scaler _scaler;
  AVRational _base{1, 1};
  std::int64_t _origin = 0;

  VideoSeek _seek;
  bool _begun = false;
  bool _draining = false;
  bool _decodedAny = false;
  /// Pictures that begin before this are held back, the last of them as the candidate.
  double _earliest = 0;
  av::Frame _candidate;
  double _candidateTime = 0;
  int _round = 0;
  // The player's clock at which time 0 of the current round falls.
  double _roundOffset = 0;
  /// The length of a round, as far as it has been decoded.
  double _roundSeconds = 0;
};

VideoDecoder::VideoDecoder(VideoSource source, VideoSeek start, bool loop)
    : _source(std::move(source)), _seek(start), _loop(loop) {
  // Started last, when every field that Work reaches through its reference has been set up.
  _thread = std::jthread([this, work = std::make_shared<Work>(*this, _source)](const std::stop_token& stop) {
    work->Run(stop);
  });
}

VideoDecoder::~VideoDecoder() {
  // The request ends a wait at once, but a picture being decoded is finished first, as the token
  // is looked at only in WaitForWork. The join keeps the fields alive until then.
  _thread.request_stop();
  _thread.join();
}

VideoDecoder::Status VideoDecoder::status() const {
  const std::scoped_lock lock(_mutex);
  return _status;
}

std::string VideoDecoder::failure() const {
  const std::scoped_lock lock(_mutex);
  return _failure;
}

// Reading clears the flag, so several damaged pictures between two calls are reported as one.
bool VideoDecoder::TakeDamage() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_damaged, false);
}

double VideoDecoder::cpuSeconds() const {
  const std::scoped_lock lock(_mutex);
  return _cpuSeconds;
}

// The generation must differ from the last one: the thread notices a seek by that alone, and with
// the same number the queue would be emptied without the decoder moving.
void VideoDecoder::Seek(const VideoSeek& seek) {
  const std::scoped_lock lock(_mutex);
  _seek = seek;
  _pictures.clear();
  _endClock.reset();
  _changed.notify_all();
}

// Pictures already queued stay. Switched off during a round, looping stops at the end of that
// round; switched on after the end, it wakes the thread for another.
void VideoDecoder::SetLoop(bool loop) {
  const std::scoped_lock lock(_mutex);
  if (loop == _loop) return;
  _loop = loop;
  _changed.notify_all();
}

// Relies on clocks that rise along the queue. With 1.00, 1.04 and 1.08 queued and a clock of 1.05,
// it returns 1.04, drops 1.00 and keeps 1.08. The room this makes wakes the decoder.
std::optional<VideoPicture> VideoDecoder::TakeDue(double clock) {
  const std::scoped_lock lock(_mutex);
  const auto after =
      std::ranges::find_if(_pictures, [&](const auto& picture) { return picture.clock > clock + kSameTime; });
  if (after == _pictures.begin()) return std::nullopt;
  VideoPicture due = std::move(*std::prev(after));
  _pictures.erase(_pictures.begin(), after);
  _changed.notify_all();
  return due;
}

std::optional<double> VideoDecoder::endClock() const {
  const std::scoped_lock lock(_mutex);
  return _endClock;
}

// The status may still be Opening when this returns, if the time ran out.
void VideoDecoder::AwaitOpening() {
  std::unique_lock lock(_mutex);
  _changed.wait_for(lock, kLongestWait, [&] { return _status != Status::Opening; });
}

// The due picture is settled once a later one is queued behind it, or once the clip has ended.
// Call it after AwaitOpening: in any state but Ready it returns at once.
void VideoDecoder::AwaitDue(double clock) {
  std::unique_lock lock(_mutex);
  // One deadline covers the whole wait, and is not put off by each picture that arrives.
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (_status == Status::Ready && !_endClock) {
    if (!_pictures.empty() && _pictures.back().clock > clock + kSameTime) return;
    // A full queue of pictures that are all due makes room for more, keeping the latest.
    if (_pictures.size() >= kMostAhead) {
      // Of four pictures that are due, three go. If they stayed, the decoder would wait for room
      // and this thread for the decoder, until the deadline.
      _pictures.erase(_pictures.begin(), std::prev(_pictures.end()));
      _changed.notify_all();
    }
    if (_changed.wait_until(lock, deadline) == std::cv_status::timeout) return;
  }
}

// Blocks until the whole track is decoded. A stop request does not throw: the samples converted so
// far are returned.
Samples DecodeVideoSound(const VideoSource& source, const std::stop_token& stop) {
  av::Lib().av_log_set_level(AV_LOG_QUIET);
  const auto input = InputFor(source);
  AVFormatContext* format = input->Open();
  const int index = FirstSoundStream(*format);
  if (index < 0) throw std::runtime_error("The clip has no sound");
  const av::Codec codec = OpenDecoder(*format->streams[index]);

  SwrContext* made = nullptr;
  AVChannelLayout stereo{};
  av::Lib().av_channel_layout_default(&stereo, 2);
  av::Check(av::Lib().swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_FLT, kSampleRate, &codec->ch_layout,
                                          codec->sample_fmt, codec->sample_rate, 0, nullptr),
            "The clip's sound cannot be converted");
  const av::Resampler resampler(made);
  av::Check(av::Lib().swr_init(resampler.get()), "The clip's sound cannot be converted");

  Samples samples;
  const auto convert = [&](const AVFrame* frame) {
    // An upper bound that includes what the resampler still holds, so the samples are grown to it
    // first and cut to the true count afterwards.
    const int room = av::Lib().swr_get_out_samples(resampler.get(), frame ? frame->nb_samples : 0);
    if (room <= 0) return;
    const std::size_t before = samples.size();
    samples.resize(before + static_cast<std::size_t>(room));
    auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + before);
    const int made = av::Lib().swr_convert(
        resampler.get(), &out, room, frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr,
        frame ? frame->nb_samples : 0);
    // A failed conversion gives a negative count, which is taken as 0 and leaves the samples as
    // they were.
    samples.resize(before + static_cast<std::size_t>(std::max(made, 0)));
  };

  const av::Packet packet = av::NewPacket();
  const av::Frame frame = av::NewFrame();
  bool draining = false;
  while (!stop.stop_requested()) {
    const int received = av::Lib().avcodec_receive_frame(codec.get(), frame.get());
    if (received == 0) {
      convert(frame.get());
      continue;
    }
    if (received == AVERROR_EOF || draining) break;
    if (av::Lib().av_read_frame(format, packet.get()) < 0) {
      draining = true;
      av::Lib().avcodec_send_packet(codec.get(), nullptr);
      continue;
    }
    // A damaged stretch of sound is left out rather than failing the rest.
    if (packet->stream_index == index) av::Lib().avcodec_send_packet(codec.get(), packet.get());
    av::Lib().av_packet_unref(packet.get());
  }
  // Changing the rate leaves a few samples inside the resampler; a call without a frame brings
  // them out.
  convert(nullptr);
  return samples;
}

}  // namespace engine
