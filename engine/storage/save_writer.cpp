/*
 * Passes snapshots to a worker thread through a single slot guarded by a mutex. The worker empties
 * the slot, writes without the lock, then leaves an outcome for the main thread to collect; one
 * condition variable wakes both sides.
 */
#include "engine/storage/save_writer.h"

#include <utility>

namespace engine {

void SaveWriter::Submit(StoredValues snapshot) {
  const std::lock_guard lock(_mutex);
  _next = std::move(snapshot);
  _changed.notify_all();
}

void SaveWriter::WaitUntilIdle() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_next && !_writing; });
}

std::optional<SaveWriter::Outcome> SaveWriter::TakeOutcome() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_outcome, std::nullopt);
}

void SaveWriter::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // After a stop request this still returns true while a snapshot is waiting, so the last one is
  // written before the thread ends.
  while (_changed.wait(lock, stop, [this] { return _next.has_value(); })) {
    const StoredValues snapshot = *std::exchange(_next, std::nullopt);
    _writing = true;
    lock.unlock();
    std::optional<std::string> failure;
    try {
      _file.Write(snapshot);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    lock.lock();
    // Set under the same lock as the flag below, so whoever waited for idle finds the outcome
    // there.
    _outcome = Outcome{std::move(failure)};
    _writing = false;
    _changed.notify_all();
  }
}

}  // namespace engine
