/*
 * Loads and stores the preferences as one JSON object, with a lock on the folder held from
 * construction on. Reading tries the current file and then the previous one, moving aside what
 * does not parse. Writing turns the map into JSON and lets FileSteps put it in place, with the old
 * file kept as the previous one.
 */
#include "engine/storage/save_file.h"

#include <optional>
#include <system_error>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

int OpenPrivateFolder(const fs::path& folder) {
  // True only when the folder was made just now, so the permissions of an existing one are left
  // alone.
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// Members that are neither text nor a number are left out: nothing could ask for them.
std::optional<StoredValues> Parse(const std::string& text) {
  // With exceptions off, broken text gives a discarded value, which is no object and so fails the
  // next check.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  StoredValues values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    // Whole and real numbers keep their kind: 1 is stored as an integer, 1.0 as a double.
    if (value.is_number_integer()) values[key] = value.get<std::int64_t>();
    if (value.is_number_float()) values[key] = value.get<double>();
  }
  return values;
}

void SetAside(const fs::path& path) {
  fs::path aside;
  // Finds the first free number, so earlier files are kept: with "-1" taken, this one becomes
  // "-2".
  for (int n = 1; aside.empty() || fs::exists(aside); ++n)
    aside = fmt::format("{}.unreadable-{}", path.string(), n);
  fs::rename(path, aside);
  Log::Warning("The save could not be read, and was set aside as {}", aside.string());
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder)
    : _current(folder / "preferences.json"),
      _previous(folder / "preferences.previous.json"),
      _lock(OpenPrivateFolder(folder)) {
  if (!_lock) throw std::system_error(errno, std::generic_category(), "Cannot open " + folder.string());
  // The lock lasts as long as the descriptor stays open, which is why it is a member. LOCK_NB
  // makes a second copy fail at once instead of waiting.
  if (flock(_lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("Another copy of the game is already running on " + folder.string());
  }
}

StoredValues SaveFile::Read() const {
  for (const fs::path& path : {_current, _previous}) {
    // The current file can be absent while the previous one is good, when a write was cut short
    // between its two renames.
    if (!fs::exists(path)) continue;
    if (auto values = Parse(ReadFile(path).value_or(""))) return std::move(*values);
    // Moving it away also protects the previous file: the next write would otherwise rename the
    // broken one over it.
    SetAside(path);
  }
  return {};
}

void SaveFile::Write(const StoredValues& values, const FileSteps& steps) const {
  auto document = nlohmann::json::object();
  for (const auto& [key, stored] : values) {
    std::visit(
        [&, &key = key](const auto& value) {
          if constexpr (std::same_as<std::decay_t<decltype(value)>, StoredText>) {
            document[key] = value.str();
          } else {
            document[key] = value;
          }
        },
        stored);
  }
  // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
  // throw and fail the whole save.
  steps.Replace(_current, document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace), _previous);
}

}  // namespace engine
