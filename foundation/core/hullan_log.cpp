#include "foundation/core/hullan_log.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/core/console_tag_enabler_object.h"

namespace foundation {
namespace {

struct FilterInUse {
  std::shared_ptr<ConsoleTagEnablerObject> asset;
};

std::shared_ptr<ConsoleTagEnablerObject>& Filter() { return engine::PerEngine<FilterInUse>().asset; }

/// Where this thread's lines are being kept, if they are.
thread_local HullanLog::KeepingLines* keeping = nullptr;

engine::LogLevel LevelOf(HullanLog::LogType type) {
  if (type == HullanLog::LogType::Error) return engine::LogLevel::Error;
  return type == HullanLog::LogType::Warning ? engine::LogLevel::Warning : engine::LogLevel::Info;
}

}  // namespace

void HullanLog::SubLog(std::string_view customTag, LogSource sourceTag, LogType type,
                       std::string_view message) {
  if (keeping) {
    keeping->_lines.push_back({std::string(customTag), sourceTag, type, std::string(message)});
    return;
  }
  const bool isCustomTag = !customTag.empty();
  if (type == LogType::Log && !CheckIfTagIsEnabled(sourceTag, isCustomTag)) return;
  const auto tag = isCustomTag ? customTag : kLogSourceTags.at(static_cast<std::size_t>(sourceTag));
  engine::Log::Write(LevelOf(type), fmt::format("[{}]: {}", tag, message));
}

HullanLog::KeepingLines::KeepingLines() : _outer(std::exchange(keeping, this)) {}
HullanLog::KeepingLines::~KeepingLines() { keeping = _outer; }

void HullanLog::Write(const std::vector<KeptLine>& lines) {
  for (const KeptLine& line : lines) SubLog(line.customTag, line.sourceTag, line.type, line.message);
}

bool HullanLog::CheckIfTagIsEnabled(LogSource tag, bool isCustomTag) {
  ConsoleTagEnablerObject& filter = consoleTagEnablerObject();
  return isCustomTag ? filter.AreCustomTagsEnabled() : filter.IsTagEnabled(tag);
}

ConsoleTagEnablerObject& HullanLog::consoleTagEnablerObject() {
  CreateTagScriptableObject();
  return *Filter();
}

void HullanLog::SetConsoleTagEnablerObject(std::shared_ptr<ConsoleTagEnablerObject> filter) {
  Filter() = std::move(filter);
}

void HullanLog::CreateTagScriptableObject() {
  auto& filter = Filter();
  if (!filter)
    filter = engine::Resources::Load<ConsoleTagEnablerObject>(ConsoleTagEnablerObject::kResourcePath);
  if (!filter) filter = std::make_shared<ConsoleTagEnablerObject>();
}

}  // namespace foundation
