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

/// Owners for the library's objects, each freed in its own way.
struct FreeCodec {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FreeFrame {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct FreePacket {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FreeScaler {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct FreeResampler {
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};
using Codec = std::unique_ptr<AVCodecContext, FreeCodec>;
using Frame = std::unique_ptr<AVFrame, FreeFrame>;
using Packet = std::unique_ptr<AVPacket, FreePacket>;
using Scaler = std::unique_ptr<SwsContext, FreeScaler>;
using Resampler = std::unique_ptr<SwrContext, FreeResampler>;

inline Frame NewFrame() { return Frame(av_frame_alloc()); }
inline Packet NewPacket() { return Packet(av_packet_alloc()); }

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
