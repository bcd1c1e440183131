/*
 * Opens clips with FFmpeg, whose libraries are loaded at run time, and feeds its demuxer through
 * callbacks from a file or from memory. `Lib` fills the function table once, and the calls into
 * the library go through it. `Open` builds the I/O context and the demuxer over an input's source
 * and keeps both as members, so the destructor can free what exists even after `Open` has thrown.
 * Call it once per input, and keep the input for as long as the demuxer is in use. `Read` and
 * `Seek` share one position: the file's own, or `_offset` for memory.
 */
#include "engine/video/av_io.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <variant>

#include <dlfcn.h>
#include <fmt/format.h>

namespace engine::av {
namespace {

constexpr int kBufferBytes = 64 << 10;

// Clips come as MP4 files. Other containers, and the codecs that such clips do not use, are left out, so
// that the decoder sees nothing it was not meant to.
constexpr const char* kFormats = "mov,mp4,m4a,3gp,3g2,mj2";
constexpr const char* kCodecs = "h264,hevc,mpeg4,aac,mp3";

// Two steps are needed: `#` does not expand its argument, so the outer macro turns the version
// macro into its number first. A major version of 61 ends the name in ".so.61".
#define FRELTO_AV_STRING(x) #x
#define FRELTO_AV_SONAME(name, major) "lib" name ".so." FRELTO_AV_STRING(major)

/// By the names that the headers were made for, so that a library of another version is never taken.
constexpr std::array kLibraries{FRELTO_AV_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
                                FRELTO_AV_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
                                FRELTO_AV_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
                                FRELTO_AV_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
                                FRELTO_AV_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR)};

/// The functions, or why they are not there.
std::variant<Library, std::string> Load() {
  std::array<void*, kLibraries.size()> handles{};
  for (std::size_t i = 0; i < kLibraries.size(); ++i) {
    // Never closed: the process keeps the library once it has shown a clip.
    handles[i] = dlopen(kLibraries[i], RTLD_NOW | RTLD_LOCAL);
    if (!handles[i]) return fmt::format("the video library is missing: {}", dlerror());
  }
  Library library{};
  std::string missing;
  // Generic, since each function has its own pointer type. The list does not say which library
  // holds a name, so all handles are tried; of several missing names, the last is reported.
  const auto find = [&](auto& function, const char* name) {
    for (void* handle : handles) {
      if (void* found = dlsym(handle, name)) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(found);
        return;
      }
    }
    missing = name;
  };
#define FRELTO_AV_FIND(name) find(library.name, #name);
  FRELTO_AV_FUNCTIONS(FRELTO_AV_FIND)
#undef FRELTO_AV_FIND
  if (!missing.empty()) return fmt::format("the video library has no {}", missing);
  return library;
}

}  // namespace

const Library& Lib() {
  // The language runs this once, even with several threads. `Load` returns its failure as a value,
  // because an exception here would leave the static unset and have the next call load again.
  static const std::variant<Library, std::string> loaded = Load();
  if (const auto* why = std::get_if<std::string>(&loaded)) throw std::runtime_error(*why);
  return std::get<Library>(loaded);
}

std::string Describe(int code) {
  char words[AV_ERROR_MAX_STRING_SIZE] = {};
  av::Lib().av_strerror(code, words, sizeof words);
  return words;
}

// Hands back a code that is not negative, so a call with a useful result can be wrapped in place.
int Check(int code, const char* what) {
  if (code < 0) throw std::runtime_error(fmt::format("{}: {}", what, Describe(code)));
  return code;
}

Input::Input(const std::string& path) : _file(std::fopen(path.c_str(), "rb"), std::fclose) {
  if (!_file) throw std::runtime_error(fmt::format("cannot open it: {}", std::strerror(errno)));
}

Input::Input(std::shared_ptr<const std::string> bytes) : _bytes(std::move(bytes)) {}

Input::~Input() {
  // The demuxer goes first, as it still points to the I/O context. With custom I/O, closing it
  // leaves that context to us. The file and the bytes are members, and so outlive both.
  if (_format) av::Lib().avformat_close_input(&_format);
  if (_io) {
    // Freed through the context, since the library may have replaced the buffer that it was given.
    av::Lib().av_freep(static_cast<void*>(&_io->buffer));
    av::Lib().avio_context_free(&_io);
  }
}

AVFormatContext* Input::Open() {
  auto* buffer = static_cast<std::uint8_t*>(av::Lib().av_malloc(kBufferBytes));
  // The 0 makes it read-only. `this` comes back as the first argument of the callbacks, so the
  // input must stay at its address.
  _io = av::Lib().avio_alloc_context(buffer, kBufferBytes, 0, this, &Read, nullptr, &Seek);
  if (!_io) {
    // No context has taken the buffer over yet, so it is freed here.
    av::Lib().av_free(buffer);
    throw std::runtime_error("out of memory");
  }
  _format = av::Lib().avformat_alloc_context();
  if (!_format) throw std::runtime_error("out of memory");
  _format->pb = _io;
  _format->flags |= AVFMT_FLAG_CUSTOM_IO;
  // Copies from the library's allocator, because the context frees its option strings itself.
  _format->format_whitelist = av::Lib().av_strdup(kFormats);
  _format->codec_whitelist = av::Lib().av_strdup(kCodecs);
  _format->protocol_whitelist = av::Lib().av_strdup("");
  // Demuxers open further resources through this callback, for instance when a file refers to
  // another one.
  _format->io_open = &RefuseToOpen;
  // On failure the library frees the context and clears the pointer.
  Check(av::Lib().avformat_open_input(&_format, nullptr, nullptr, nullptr), "it is no clip");
  // Reads some packets ahead, to fill in stream details that the header leaves out.
  Check(av::Lib().avformat_find_stream_info(_format, nullptr), "its streams cannot be read");
  return _format;
}

int Input::Read(void* input, std::uint8_t* buffer, int size) {
  auto& self = *static_cast<Input*>(input);
  std::size_t count = 0;
  if (self._file) {
    count = std::fread(buffer, 1, static_cast<std::size_t>(size), self._file.get());
    // Only an empty read is checked: bytes that arrived before an error are delivered first.
    if (count == 0 && std::ferror(self._file.get())) return AVERROR(EIO);
  } else {
    const auto left = static_cast<std::int64_t>(self._bytes->size()) - self._offset;
    // `left` is negative after a seek past the end, and the clamp makes that an empty read. With
    // 100 bytes and an offset of 90, a request for 64 gets 10.
    count = static_cast<std::size_t>(std::clamp<std::int64_t>(left, 0, size));
    std::memcpy(buffer, self._bytes->data() + self._offset, count);
    self._offset += static_cast<std::int64_t>(count);
  }
  // The library expects this code at the end, not a count of 0.
  return count == 0 ? AVERROR_EOF : static_cast<int>(count);
}

std::int64_t Input::Seek(void* input, std::int64_t offset, int whence) {
  auto& self = *static_cast<Input*>(input);
  // The library may add this flag to `whence`; it is removed so that the comparisons below match.
  whence &= ~AVSEEK_FORCE;
  if (self._file) {
    std::FILE* file = self._file.get();
    if (whence == AVSEEK_SIZE) {
      // Measuring the size moves the file position, which must be restored, as this query is not a
      // seek.
      const off_t here = ftello(file);
      fseeko(file, 0, SEEK_END);
      const off_t size = ftello(file);
      fseeko(file, here, SEEK_SET);
      return size;
    }
    if (fseeko(file, static_cast<off_t>(offset), whence) != 0) return AVERROR(EIO);
    return ftello(file);
  }
  const auto size = static_cast<std::int64_t>(self._bytes->size());
  if (whence == AVSEEK_SIZE) return size;
  // From the end of 1000 bytes, an offset of -8 leads to 992.
  const std::int64_t base = whence == SEEK_CUR ? self._offset : whence == SEEK_END ? size : 0;
  // A target before the start is refused and leaves the position alone. One past the end is
  // accepted, and `Read` then reports the end.
  if (base + offset < 0) return AVERROR(EINVAL);
  self._offset = base + offset;
  return self._offset;
}

int Input::RefuseToOpen(AVFormatContext* /*format*/, AVIOContext** /*io*/, const char* /*url*/, int /*flags*/,
                        AVDictionary** /*options*/) {
  return AVERROR(EPERM);
}

}  // namespace engine::av
