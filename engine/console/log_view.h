#pragma once

#include <deque>

#include "engine/console/view.h"
#include "engine/core/log.h"

namespace engine::console {

/// The latest lines of the engine's log, coloured by level. A line that repeats is counted.
class LogView final : public View, public Tracked {
 public:
  static constexpr std::size_t kMostLines = 300;

  std::string title() const override { return "Log"; }
  bool followsEnd() const override { return true; }

  void Append(const LogLine& line);

 private:
  struct Entry {
    LogLine line;
    int count = 1;
  };

  void OnShown() override { Update(); }
  void Update() override;

  std::deque<Entry> _entries;
  bool _changed = false;
};

}  // namespace engine::console
