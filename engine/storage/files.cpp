/*
 * Reads and replaces whole files, finds the package's assets through the host, and makes scratch
 * folders. Reading reports failure as an empty result, which the asset reader turns into an
 * exception; writing leaves the replacement to FileSteps.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/host/host.h"
#include "engine/storage/file_steps.h"

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) return std::nullopt;
  std::string bytes;
  char block[1 << 16];
  for (;;) {
    const ssize_t count = read(file.get(), block, sizeof block);
    if (count == 0) return bytes;
    if (count > 0) bytes.append(block, count);
    // An interrupted read is tried again. Any other error drops what was gathered, so a caller
    // never gets part of a file.
    if (count < 0 && errno != EINTR) return std::nullopt;
  }
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  FileSteps().Replace(path, bytes);
}

std::string ReadAsset(std::string_view name) {
  const auto path = CurrentHost().assetsFolder() / name;
  if (auto bytes = ReadFile(path)) return std::move(*bytes);
  throw AssetError("The asset " + path.string() + " is missing");
}

TemporaryFolder::TemporaryFolder() {
  // mkdtemp replaces the X's in place, so afterwards the string holds the real folder name.
  std::string pattern = std::filesystem::temp_directory_path() / "frelto-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking the error code keeps the removal from throwing a filesystem error out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
