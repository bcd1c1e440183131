#pragma once

// Private to engine/video/: the decoding library's headers go no further than this folder.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine::av {

// What engine/video/ calls in the library.
#define FRELTO_AV_FUNCTIONS(X)       \
  X(av_channel_layout_copy)          \
  X(av_channel_layout_default)       \
  X(av_dict_free)                    \
  X(av_dict_set)                     \
  X(av_find_best_stream)             \
  X(av_frame_alloc)                  \
  X(av_frame_free)                   \
  X(av_frame_get_buffer)             \
  X(av_free)                         \
  X(av_freep)                        \
  X(av_interleaved_write_frame)      \
  X(av_log_set_level)                \
  X(av_malloc)                       \
  X(av_packet_alloc)                 \
  X(av_packet_free)                  \
  X(av_packet_rescale_ts)            \
  X(av_packet_unref)                 \
  X(av_read_frame)                   \
  X(av_seek_frame)                   \
  X(av_strdup)                       \
  X(av_strerror)                     \
  X(av_write_trailer)                \
  X(avcodec_alloc_context3)          \
  X(avcodec_find_decoder)            \
  X(avcodec_find_encoder)            \
  X(avcodec_flush_buffers)           \
  X(avcodec_free_context)            \
  X(avcodec_open2)                   \
  X(avcodec_parameters_from_context) \
  X(avcodec_parameters_to_context)   \
  X(avcodec_receive_frame)           \
  X(avcodec_receive_packet)          \
  X(avcodec_send_frame)              \
  X(avcodec_send_packet)             \
  X(avformat_alloc_context)          \
  X(avformat_alloc_output_context2)  \
  X(avformat_close_input)            \
  X(avformat_find_stream_info)       \
  X(avformat_free_context)           \
  X(avformat_new_stream)             \
  X(avformat_open_input)             \
  X(avformat_seek_file)              \
  X(avformat_write_header)           \
  X(avio_alloc_context)              \
  X(avio_context_free)               \
  X(avio_flush)                      \
  X(swr_alloc_set_opts2)             \
  X(swr_convert)                     \
  X(swr_free)                        \
  X(swr_get_out_samples)             \
  X(swr_init)                        \
  X(sws_freeContext)                 \
  X(sws_getCachedContext)            \
  X(sws_getContext)                  \
  X(sws_scale)

/// The library's functions. It is loaded when a clip is first opened or made, not with the program: with what
/// it brings along, some hundred other libraries, it would add 15 MB to every run, and most runs show no
/// clip.
struct Library {
#define FRELTO_AV_POINTER(name) decltype(&::name) name;
  FRELTO_AV_FUNCTIONS(FRELTO_AV_POINTER)
#undef FRELTO_AV_POINTER
};

/// Loads it on the first call, from any thread. Throws `std::runtime_error` when it is not installed, then
/// and on every call after.
const Library& Lib();

/// Owners for the library's objects, each freed in its own way.
struct FreeCodec {
  void operator()(AVCodecContext* codec) const { av::Lib().avcodec_free_context(&codec); }
};
struct FreeFrame {
  void operator()(AVFrame* frame) const { av::Lib().av_frame_free(&frame); }
};
struct FreePacket {
  void operator()(AVPacket* packet) const { av::Lib().av_packet_free(&packet); }
};
struct FreeScaler {
  void operator()(SwsContext* scaler) const { av::Lib().sws_freeContext(scaler); }
};
struct FreeResampler {
  void operator()(SwrContext* resampler) const { av::Lib().swr_free(&resampler); }
};
using Codec = std::unique_ptr<AVCodecContext, FreeCodec>;
using Frame = std::unique_ptr<AVFrame, FreeFrame>;
using Packet = std::unique_ptr<AVPacket, FreePacket>;
using Scaler = std::unique_ptr<SwsContext, FreeScaler>;
using Resampler = std::unique_ptr<SwrContext, FreeResampler>;

inline Frame NewFrame() { return Frame(av::Lib().av_frame_alloc()); }
inline Packet NewPacket() { return Packet(av::Lib().av_packet_alloc()); }

/// The library's words for an error code.
std::string Describe(int code);
/// Throws `std::runtime_error` with `what` and the words for `code`, when it is negative.
int Check(int code, const char* what);

/// Bytes that the demuxer reads through callbacks of ours: from a file that we opened, or from memory.
/// Nothing else is ever opened, whatever the bytes ask for.
class Input {
 public:
  /// Throws when the file cannot be opened.
  explicit Input(const std::string& path);
  explicit Input(std::shared_ptr<const std::string> bytes);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// A demuxer over the bytes, for the formats that clips come in, with its streams found. Throws when the
  /// bytes are no such clip.
  AVFormatContext* Open();

 private:
  static int Read(void* input, std::uint8_t* buffer, int size);
  static std::int64_t Seek(void* input, std::int64_t offset, int whence);
  static int RefuseToOpen(AVFormatContext* format, AVIOContext** io, const char* url, int flags,
                          AVDictionary** options);

  std::unique_ptr<std::FILE, decltype(&std::fclose)> _file{nullptr, std::fclose};
  std::shared_ptr<const std::string> _bytes;
  std::int64_t _offset = 0;
  AVIOContext* _io = nullptr;
  AVFormatContext* _format = nullptr;
};

}  // namespace engine::av
