/*
 * Looks a key up in two tables, the data folder's and the package's, which are loaded together and
 * kept per engine.
 */
#include "engine/storage/settings.h"

#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "settings.json";

DataValue ReadOverrides() {
  const auto path = CurrentHost().dataFolder() / kFileName;
  // No file counts as an empty object, so every key then comes from the defaults.
  return DataValue::Parse(ReadFile(path).value_or("{}"), path);
}

struct SettingsFiles {
  DataValue defaults = DataValue::Load(kFileName);
  DataValue overrides = ReadOverrides();
};

}  // namespace

DataValue Settings::Get(std::string_view key) {
  const auto& files = PerEngine<SettingsFiles>();
  // An override replaces the whole value: an object given there hides the default object, and
  // their members are not merged.
  return files.overrides[key].exists() ? files.overrides[key] : files.defaults[key];
}

}  // namespace engine
