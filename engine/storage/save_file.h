#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/storage/file_steps.h"

namespace engine {

/// A stored text. The store and the snapshots that its writer takes share it, so that a frame's save copies
/// no text however large the store grows. It never changes once made.
class StoredText {
 public:
  StoredText(std::string text = {}) : _text(std::make_shared<const std::string>(std::move(text))) {}
  StoredText(const char* text) : StoredText(std::string(text)) {}

  const std::string& str() const { return *_text; }
  bool operator==(const StoredText& other) const { return str() == other.str(); }

 private:
  std::shared_ptr<const std::string> _text;
};

using StoredValue = std::variant<StoredText, std::int64_t, double>;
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
