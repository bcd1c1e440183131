#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/storage/file_steps.h"

namespace engine {

using StoredValue = std::variant<std::string, std::int64_t, double>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// The preferences on disk: one flat JSON object, with the previous good file beside it. While this lives, it
/// holds the lock on its folder. One thread at a time.
class SaveFile {
 public:
  /// Makes the folder. Throws when it cannot, or when another copy of the game is using it.
  explicit SaveFile(const std::filesystem::path& folder);

  /// An unreadable file is set aside, never overwritten, and the previous one is used.
  StoredValues Read() const;
  /// Throws `std::system_error`.
  void Write(const StoredValues& values, const FileSteps& steps = {}) const;

 private:
  std::filesystem::path _current;
  std::filesystem::path _previous;
  FileDescriptor _lock;
};

}  // namespace engine
