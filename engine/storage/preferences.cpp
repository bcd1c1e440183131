/*
 * Keeps the preferences in a map in memory, one store per engine, and hands copies of it to a
 * writer thread. Setters change the map and mark it unsaved; a save only sets the time at which
 * the Persist phase submits it. That phase first collects the outcome of the last write, and a
 * failure marks the map unsaved again and schedules another try.
 */
#include "engine/storage/preferences.h"

#include <climits>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/storage/save_writer.h"

namespace engine {
namespace {

constexpr double kSecondsBetweenTries = 2;
constexpr double kNever = std::numeric_limits<double>::infinity();

struct Store {
  Store() {
    // The callback keeps this store's address, so the store must not move. All fields are ready by
    // now, as they are initialised before this body.
    Engine::Current().Every(Phase::Persist, [this] {
      NoticeOutcome();
      if (Time::realNow() >= saveTime) Submit();
    });
  }

  const StoredValue* Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
  }

  std::optional<double> FindNumber(std::string_view key) const {
    const StoredValue* value = Find(key);
    // get_if gives null for a null pointer too, so a missing key needs no check of its own and
    // ends as no number.
    if (const auto* whole = std::get_if<std::int64_t>(value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(value)) return *real;
    return std::nullopt;
  }

  StoredValues& Change() {
    unsaved = true;
    return values;
  }

  void Submit() {
    // Disarmed first, so a due time leads to one submission. With nothing unsaved, no write is
    // started.
    saveTime = kNever;
    if (std::exchange(unsaved, false)) writer.Submit(values);
  }

  // A folder that cannot be written fails every try until it can, so only the change is told.
  void NoticeOutcome() {
    const auto outcome = writer.TakeOutcome();
    if (!outcome) return;
    if (!outcome->failure) {
      if (std::exchange(failing, false)) Log::Info("Saving works again");
      return;
    }
    if (!std::exchange(failing, true)) Log::Error("Saving failed: {}", *outcome->failure);
    // The next try submits the map as it is then, with any newer changes, not the snapshot that
    // failed. The minimum keeps a save that is already due from being put off.
    unsaved = true;
    saveTime = std::min(saveTime, Time::realNow() + kSecondsBetweenTries);
  }

  // The order of these three matters. The file takes the folder's lock before it is read, and the
  // writer, which refers to the file, is destroyed before it, joining its thread.
  SaveFile file{CurrentHost().dataFolder()};
  StoredValues values = file.Read();
  SaveWriter writer{file};
  bool unsaved = false;
  bool failing = false;
  double saveTime = kNever;
};

Store& store() { return PerEngine<Store>(); }

}  // namespace

bool Preferences::Has(std::string_view key) { return store().Find(key) != nullptr; }

std::optional<std::string> Preferences::GetText(std::string_view key) {
  if (const auto* text = std::get_if<StoredText>(store().Find(key))) return text->str();
  return std::nullopt;
}

std::optional<StoredText> Preferences::GetStoredText(std::string_view key) {
  if (const auto* text = std::get_if<StoredText>(store().Find(key))) return *text;
  return std::nullopt;
}

int Preferences::GetInt(std::string_view key, int fallback) {
  // A stored 3000000000 reads as 2147483647, and 2.9 reads as 2.
  return static_cast<int>(std::clamp<double>(store().FindNumber(key).value_or(fallback), INT_MIN, INT_MAX));
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  return static_cast<float>(store().FindNumber(key).value_or(fallback));
}

void Preferences::SetText(std::string key, std::string value) {
  store().Change()[std::move(key)] = std::move(value);
}
void Preferences::SetInt(std::string key, int value) {
  store().Change()[std::move(key)] = std::int64_t{value};
}
void Preferences::SetFloat(std::string key, float value) { store().Change()[std::move(key)] = double{value}; }
void Preferences::Delete(std::string_view key) { store().Change().erase(std::string(key)); }
void Preferences::DeleteAll() { store().Change().clear(); }

// Only marks the save as due, so several calls in one frame cost one write.
void Preferences::Save() { store().saveTime = 0; }

// Making the store locks the folder and reads the file, so those errors show up here rather than
// at the first read.
void Preferences::Open() { store(); }

void Preferences::SaveAndWait() {
  // A write that is under way may yet fail, and then needs another try.
  for (int pass = 0; pass < 2; ++pass) {
    // If the first pass fails, its outcome marks the map unsaved and the second submits it again;
    // after a success the second finds nothing to submit. When both fail, the changes stay marked.
    store().Submit();
    store().writer.WaitUntilIdle();
    store().NoticeOutcome();
  }
}

}  // namespace engine
