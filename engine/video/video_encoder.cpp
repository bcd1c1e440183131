/*
 * Turns a list of equally sized bitmaps, with stereo sound if there is any, into the bytes of an
 * MP4 file held in memory. EncodeVideo checks the recipe and hands it to a Muxer, which adds and
 * opens its tracks, writes the header, encodes the pictures and then the sound, and closes with
 * the trailer. Each frame goes through Send, which passes the encoder's packets to the muxer, and
 * from there they reach Output through its write and seek callbacks. The order is fixed: the
 * header needs every track opened, and the trailer needs every encoder flushed.
 */
#include "engine/video/video_encoder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/video/av_io.h"

namespace engine {
namespace {

/// A seekable file in memory, which the MP4 muxer writes its index into at the end.
class Output {
 public:
  // The callbacks get this object's address, so it must stay where it is; that is why copying is
  // ruled out. If io stays null, the Muxer reports it.
  Output() {
    auto* buffer = static_cast<std::uint8_t*>(av::Lib().av_malloc(kBufferBytes));
    io = av::Lib().avio_alloc_context(buffer, kBufferBytes, 1, this, nullptr, &Write, &Seek);
    if (!io) av::Lib().av_free(buffer);
  }
  ~Output() {
    if (!io) return;
    // The library may have replaced the buffer it was given, so the one to free is the one that io
    // holds now.
    av::Lib().av_freep(static_cast<void*>(&io->buffer));
    av::Lib().avio_context_free(&io);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  std::string bytes;
  AVIOContext* io = nullptr;

 private:
  static constexpr int kBufferBytes = 64 << 10;

  // Writes over what is there and grows the string only past its end: 8 bytes at offset 40 of 100
  // leave the size at 100 and the offset at 48.
  static int Write(void* output, std::uint8_t* buffer, int size) {
    auto& self = *static_cast<Output*>(output);
    const auto end = self._offset + static_cast<std::size_t>(size);
    if (self.bytes.size() < end) self.bytes.resize(end);
    std::memcpy(self.bytes.data() + self._offset, buffer, static_cast<std::size_t>(size));
    self._offset = end;
    return size;
  }

  static std::int64_t Seek(void* output, std::int64_t offset, int whence) {
    auto& self = *static_cast<Output*>(output);
    const auto size = static_cast<std::int64_t>(self.bytes.size());
    // The force flag is only a hint and may be combined with the mode, so it is masked out before
    // the mode is compared.
    whence &= ~AVSEEK_FORCE;
    // A question about the size, which must not move the offset.
    if (whence == AVSEEK_SIZE) return size;
    const std::int64_t base = whence == SEEK_CUR   ? static_cast<std::int64_t>(self._offset)
                              : whence == SEEK_END ? size
                                                   : 0;
    if (base + offset < 0) return AVERROR(EINVAL);
    // An offset past the end is accepted; the next Write fills the gap with zeros.
    self._offset = static_cast<std::size_t>(base + offset);
    return base + offset;
  }

  std::size_t _offset = 0;
};

struct FreeMuxer {
  void operator()(AVFormatContext* format) const { av::Lib().avformat_free_context(format); }
};

/// One stream of the file, with its encoder.
struct Track {
  AVStream* stream = nullptr;
  av::Codec codec;
};

class Muxer {
 public:
  explicit Muxer(const VideoRecipe& recipe) : _recipe(recipe) {
    AVFormatContext* format = nullptr;
    av::Check(av::Lib().avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr), "no MP4 muxer");
    // Owned before anything else can throw, so the context is freed on every way out.
    _format.reset(format);
    if (!_output.io) throw std::runtime_error("out of memory");
    _format->pb = _output.io;
    // Tells the library that io belongs to the caller and is not its own to close.
    _format->flags |= AVFMT_FLAG_CUSTOM_IO;
  }

  std::string Encode() {
    Track video = AddVideo();
    // An empty Track has a null codec, which is how the sound is skipped further down.
    Track sound = _recipe.sound.empty() ? Track{} : AddSound();
    av::Check(av::Lib().avformat_write_header(_format.get(), nullptr), "cannot begin the file");
    EncodePictures(video);
    if (sound.codec) EncodeSound(sound);
    av::Check(av::Lib().av_write_trailer(_format.get()), "cannot end the file");
    // Whatever still lies in the io buffer must reach the string before it is moved out. The move
    // also means that a Muxer encodes only once.
    av::Lib().avio_flush(_output.io);
    return std::move(_output.bytes);
  }

 private:
  Track AddTrack(const AVCodec* encoder) {
    // Callers pass on the result of their search unchecked; a missing encoder is caught here.
    if (!encoder) throw std::runtime_error("no encoder");
    Track track{av::Lib().avformat_new_stream(_format.get(), nullptr),
                av::Codec(av::Lib().avcodec_alloc_context3(encoder))};
    if (!track.stream || !track.codec) throw std::runtime_error("out of memory");
    // MP4 keeps the codec's headers once, in the file's own header, and not in the stream. The
    // encoder has to know this before it is opened.
    if (_format->oformat->flags & AVFMT_GLOBALHEADER) track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return track;
  }

  void OpenTrack(Track& track, AVDictionary* options) {
    const int opened = av::Lib().avcodec_open2(track.codec.get(), nullptr, &options);
    // Opening leaves behind the options it did not use, so they are freed before a failure can
    // throw.
    av::Lib().av_dict_free(&options);
    av::Check(opened, "cannot open the encoder");
    // Copied after opening, because only then has the encoder filled in its headers.
    av::Check(av::Lib().avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()),
              "bad encoder");
    // A proposal only: writing the header may choose a finer base, so Send reads the stream's base
    // afresh for each packet.
    track.stream->time_base = track.codec->time_base;
  }

  Track AddVideo() {
    const AVCodec* encoder = av::Lib().avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!encoder) encoder = av::Lib().avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    Track track = AddTrack(encoder);
    AVCodecContext& codec = *track.codec;
    // Pictures of 4:2:0 colour have even sides.
    const IVec2 size = _recipe.pictures.front().size();
    // Rounds up to even: 321 becomes 322, and 320 stays. EncodePictures stretches the picture over
    // the extra pixel.
    codec.width = (size.x + 1) & ~1;
    codec.height = (size.y + 1) & ~1;
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one picture, so a picture's index serves as its timestamp.
    codec.time_base = {1, _recipe.framesPerSecond};
    codec.framerate = {_recipe.framesPerSecond, 1};
    // At least one key picture a second, which bounds how far a decoder must go back after a seek.
    codec.gop_size = _recipe.framesPerSecond;
    codec.max_b_frames = 0;
    // One thread gives the same bytes every time.
    codec.thread_count = 1;
    AVDictionary* options = nullptr;
    if (encoder->id == AV_CODEC_ID_H264) av::Lib().av_dict_set(&options, "preset", "veryfast", 0);
    OpenTrack(track, options);
    track.stream->avg_frame_rate = codec.framerate;
    return track;
  }

  Track AddSound() {
    Track track = AddTrack(av::Lib().avcodec_find_encoder(AV_CODEC_ID_AAC));
    AVCodecContext& codec = *track.codec;
    // Planar samples: left and right lie in separate arrays, which is how EncodeSound fills them.
    codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec.sample_rate = kSampleRate;
    codec.bit_rate = 96'000;
    av::Lib().av_channel_layout_default(&codec.ch_layout, 2);
    // One tick is one sample, so timestamps count samples.
    codec.time_base = {1, kSampleRate};
    OpenTrack(track, nullptr);
    return track;
  }

  void EncodePictures(Track& track) {
    AVCodecContext& codec = *track.codec;
    const IVec2 size = _recipe.pictures.front().size();
    const av::Scaler scaler(av::Lib().sws_getContext(size.x, size.y, AV_PIX_FMT_RGBA, codec.width,
                                                     codec.height, codec.pix_fmt, SWS_BILINEAR, nullptr,
                                                     nullptr, nullptr));
    if (!scaler) throw std::runtime_error("no scaler");
    std::int64_t index = 0;
    for (const Bitmap& picture : _recipe.pictures) {
      // A new frame each time, as the encoder may still hold the buffers of earlier ones.
      const av::Frame frame = av::NewFrame();
      frame->format = codec.pix_fmt;
      frame->width = codec.width;
      frame->height = codec.height;
      av::Check(av::Lib().av_frame_get_buffer(frame.get(), 0), "out of memory");
      // A bitmap's rows run from the bottom up, so the scaler starts at the last row and walks back.
      const auto* top = reinterpret_cast<const std::uint8_t*>(picture.pixels().data()) +
                        static_cast<std::ptrdiff_t>(size.y - 1) * size.x * 4;
      const std::uint8_t* source[] = {top};
      // At 320 by 240, the top row starts at byte 305920 and each next row lies 1280 bytes
      // earlier. This relies on all pictures having the first one's size, which EncodeVideo
      // checks.
      const int stride[] = {-size.x * 4};
      av::Lib().sws_scale(scaler.get(), source, stride, 0, size.y, frame->data, frame->linesize);
      frame->pts = index++;
      Send(track, frame.get(), 1);
    }
    Send(track, nullptr, 1);
  }

  void EncodeSound(Track& track) {
    AVCodecContext& codec = *track.codec;
    const auto total = static_cast<int>(_recipe.sound.size());
    // Opening the encoder sets frame_size. With 1024, a sound of 2500 samples goes out as 1024,
    // 1024 and 452, at timestamps 0, 1024 and 2048; only the last may be short.
    for (int first = 0; first < total; first += codec.frame_size) {
      const int count = std::min(codec.frame_size, total - first);
      const av::Frame frame = av::NewFrame();
      frame->format = codec.sample_fmt;
      frame->sample_rate = codec.sample_rate;
      frame->nb_samples = count;
      av::Check(av::Lib().av_channel_layout_copy(&frame->ch_layout, &codec.ch_layout), "out of memory");
      av::Check(av::Lib().av_frame_get_buffer(frame.get(), 0), "out of memory");
      auto* left = reinterpret_cast<float*>(frame->data[0]);
      auto* right = reinterpret_cast<float*>(frame->data[1]);
      for (int i = 0; i < count; ++i) {
        left[i] = _recipe.sound[first + i].x;
        right[i] = _recipe.sound[first + i].y;
      }
      frame->pts = first;
      Send(track, frame.get(), count);
    }
    Send(track, nullptr, 0);
  }

  /// Hands a frame to the encoder, or none to flush it, and writes what comes out.
  void Send(Track& track, const AVFrame* frame, std::int64_t duration) {
    // Each call takes out packets until the encoder wants more input, so the next frame is not
    // refused.
    av::Check(av::Lib().avcodec_send_frame(track.codec.get(), frame), "cannot encode");
    const av::Packet packet = av::NewPacket();
    while (true) {
      const int received = av::Lib().avcodec_receive_packet(track.codec.get(), packet.get());
      if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
      av::Check(received, "cannot encode");
      // Without its duration, the file's last picture would have none and be lost.
      if (packet->duration == 0) packet->duration = duration;
      // Comes after the duration is set, which is in the encoder's ticks too. At 25 pictures a
      // second and a stream base of 1/12800, picture 3 moves to 1536.
      av::Lib().av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
      packet->stream_index = track.stream->index;
      // Takes over the packet's data and leaves it blank, so the loop can use it again.
      av::Check(av::Lib().av_interleaved_write_frame(_format.get(), packet.get()), "cannot write");
    }
  }

  const VideoRecipe& _recipe;
  // Declared before _format, so it is destroyed after it: the muxer's context never outlives the
  // io it points to.
  Output _output;
  std::unique_ptr<AVFormatContext, FreeMuxer> _format;
};

}  // namespace

// A bad recipe throws invalid_argument before any encoding starts. Failures of the encoding itself
// come out as runtime_error, with the reason added to a common opening.
std::string EncodeVideo(const VideoRecipe& recipe) {
  if (recipe.pictures.empty()) throw std::invalid_argument("A clip needs pictures");
  if (recipe.framesPerSecond <= 0) throw std::invalid_argument("A clip needs a frame rate");
  const IVec2 size = recipe.pictures.front().size();
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A clip's pictures need pixels");
  for (const Bitmap& picture : recipe.pictures) {
    if (picture.size() != size) throw std::invalid_argument("A clip's pictures are all of one size");
  }
  try {
    av::Lib().av_log_set_level(AV_LOG_QUIET);
    return Muxer(recipe).Encode();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("The clip cannot be encoded: {}", error.what()));
  }
}

}  // namespace engine
