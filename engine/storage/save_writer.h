#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/save_file.h"

namespace engine {

/// Writes snapshots on a thread of its own, so that no frame waits for the disk. A snapshot that has not been
/// begun gives way to a newer one.
class SaveWriter {
 public:
  explicit SaveWriter(const SaveFile& file) : _file(file) {}

  void Submit(StoredValues snapshot);
  void WaitUntilIdle();
  /// How a write ended: why it failed, or nothing when it worked.
  struct Outcome {
    std::optional<std::string> failure;
  };
  /// How the last write ended, once; nothing when none has ended since the last call.
  std::optional<Outcome> TakeOutcome();

 private:
  void Work(const std::stop_token& stop);

  const SaveFile& _file;
  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::optional<StoredValues> _next;
  std::optional<Outcome> _outcome;
  bool _writing = false;
  std::jthread _thread{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace engine
