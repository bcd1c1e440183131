#include "foundation/core/console_tag_enabler_object.h"

#include <algorithm>

namespace foundation {

void ConsoleTagEnablerObject::CreateDictionary() {
  TagsEnabled.emplace();
  CustomTagsEnabled = true;
  SetAllTags(false);
}

void ConsoleTagEnablerObject::SetTag(LogSource source, bool enabled) {
  if (TagEnabler* entry = GetTag(source)) {
    entry->enabled = enabled;
  } else {
    Tags().push_back({source, enabled});
  }
}

ConsoleTagEnablerObject::TagEnabler* ConsoleTagEnablerObject::GetTag(LogSource source) {
  std::vector<TagEnabler>& tags = Tags();
  const auto found = std::ranges::find(tags, source, &TagEnabler::source);
  return found == tags.end() ? nullptr : &*found;
}

void ConsoleTagEnablerObject::SetAllTags(bool enabled) {
  for (std::size_t i = 0; i < kLogSourceTags.size(); ++i) SetTag(static_cast<LogSource>(i), enabled);
}

bool ConsoleTagEnablerObject::IsTagEnabled(LogSource tag) {
  const TagEnabler* entry = GetTag(tag);
  return entry && entry->enabled;
}

bool ConsoleTagEnablerObject::AreCustomTagsEnabled() {
  if (!TagsEnabled) CreateDictionary();
  return CustomTagsEnabled;
}

std::map<LogSource, bool> ConsoleTagEnablerObject::GetTags() {
  std::map<LogSource, bool> switches;
  for (const auto& [source, enabled] : Tags()) switches[source] = enabled;
  return switches;
}

std::vector<ConsoleTagEnablerObject::TagEnabler>& ConsoleTagEnablerObject::Tags() {
  if (!TagsEnabled) CreateDictionary();
  return *TagsEnabled;
}

}  // namespace foundation
