#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Something that the game ships with, or was set up with, is missing or wrong. Nothing can make up for it:
/// one that nobody handles ends the run.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The file's bytes; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, readable by its owner alone, and makes the folders above it.
/// Throws `std::system_error`, and leaves the old file, when it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// A file of the read-only package. Throws an `AssetError`, naming it, when it is missing.
std::string ReadAsset(std::string_view name);

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace engine
