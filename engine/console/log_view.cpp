/*
 * Gathers log lines as they arrive, and turns them into nodes only in `Update`, so logging stays
 * cheap while the view is not being updated.
 */
#include "engine/console/log_view.h"

namespace engine::console {
namespace {

Color ColorOf(LogLevel level) {
  if (level == LogLevel::Info) return kWhite;
  return Color::Hex(level == LogLevel::Warning ? 0xffc933 : 0xff8595);
}

}  // namespace

void LogView::Append(const LogLine& line) {
  _changed = true;
  // Only neighbours merge: A, A, B, A gives "A (x2)", "B", "A".
  if (!_entries.empty() && _entries.back().line.level == line.level &&
      _entries.back().line.text == line.text) {
    ++_entries.back().count;
    return;
  }
  _entries.push_back({line});
  // Drops the oldest entry, so the log's memory stays bounded.
  if (_entries.size() > kMostLines) _entries.pop_front();
}

void LogView::Update() {
  if (!std::exchange(_changed, false)) return;
  root().children.clear();
  for (const auto& [line, count] : _entries) {
    root().Add({.kind = Node::Kind::LogLine,
                .label = count > 1 ? fmt::format("{} (x{})", line.text, count) : line.text,
                .color = ColorOf(line.level)});
  }
}

}  // namespace engine::console
