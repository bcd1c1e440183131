#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/save_file.h"

namespace engine {

/// The key-value store that outlives the run: `preferences.json` in the data folder. A key holds a text or a
/// number, and reads as missing when asked for the other. Main thread only.
class Preferences {
 public:
  static bool Has(std::string_view key);
  static std::optional<std::string> GetText(std::string_view key);
  /// The text itself, shared rather than copied: another thread may read it, since it never changes.
  static std::optional<StoredText> GetStoredText(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);

  static void SetText(std::string key, std::string value);
  static void SetInt(std::string key, int value);
  static void SetFloat(std::string key, float value);
  static void Delete(std::string_view key);
  static void DeleteAll();

  /// Has the store written at the frame's end, off the main thread: a frame's changes land together or not at
  /// all. Quitting and losing focus save too, and wait for it.
  static void Save();

 private:
  friend class Engine;

  static void Open();
  static void SaveAndWait();
};

}  // namespace engine
