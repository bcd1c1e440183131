#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

/// Closes a file when it goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return _descriptor; }
  explicit operator bool() const { return _descriptor >= 0; }

 private:
  int _descriptor;
};

/// Replaces a file so that it is old or new, never between, wherever that fails or is cut short.
struct FileSteps {
  /// Called before each system call that changes something. Throwing from it stands for that call's failure.
  std::function<void()> beforeStep;

  /// When `previous` is given, the file that was there ends up under that name. Throws `std::system_error`.
  void Replace(const std::filesystem::path& path, std::string_view bytes,
               const std::filesystem::path& previous = {}) const;
};

}  // namespace engine
