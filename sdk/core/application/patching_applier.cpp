#include "sdk/core/application/patching_applier.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "foundation/cache/data_cache.h"
#include "foundation/core/hullan_log.h"
#include "sdk/core/application/version_text.h"

namespace Velkor::Services::DevTools {
namespace {

struct Patches {
  std::map<std::string, engine::Action> registered;
  bool applied = false;
};

const std::string& CurrentVersion() { return engine::CurrentHost().application().version; }

}  // namespace

void PatchingApplier::RegisterPatch(const std::string& version, engine::Action patch) {
  if (engine::PerEngine<Patches>().registered.emplace(version, std::move(patch)).second) return;
  foundation::HullanLog::LogWarning(PATCH_ALREADY_EXIST);
  throw std::invalid_argument("Version " + version + " has a patch already");
}

void PatchingApplier::Apply(const std::string& startingFromVersion) {
  auto& patches = engine::PerEngine<Patches>();
  if (std::exchange(patches.applied, true)) return foundation::HullanLog::LogWarning(ALREADY_PATCH);
  const std::string from = GetSavedVersion(startingFromVersion);
  if (from == CurrentVersion()) return;
  SaveActualVersion();

  std::vector<std::string> versions;
  for (const auto& [version, patch] : patches.registered) versions.push_back(version);
  for (const std::string& version : GetNeededVersionsPatch(versions, from)) patches.registered.at(version)();
}

std::string PatchingApplier::GetSavedVersion(const std::string& initialVersion) {
  std::string saved = DataCache::GetValue(KeyVersion).ToText();
  if (!saved.empty()) return saved;
  return initialVersion.empty() ? CurrentVersion() : initialVersion;
}

void PatchingApplier::SaveActualVersion() {
  DataCache::CacheValue(KeyVersion, CurrentVersion(), DataCache::kForever, TIME_UNIT::Milliseconds, true);
}

std::vector<std::string> PatchingApplier::GetNeededVersionsPatch(std::vector<std::string> registeredVersions,
                                                                 std::string_view actualVersion) {
  std::erase_if(registeredVersions,
                [&](auto& version) { return CompareVersionString(version, actualVersion) <= 0; });
  std::ranges::sort(registeredVersions, [](auto& a, auto& b) { return CompareVersionString(a, b) < 0; });
  return registeredVersions;
}

int PatchingApplier::CompareVersionString(std::string_view first, std::string_view second) {
  if (first.empty()) return -1;
  return CompareVersionList(sdk::VersionParts(first), sdk::VersionParts(second));
}

int PatchingApplier::CompareVersionArray(std::span<const std::string> first,
                                         std::span<const std::string> second) {
  const auto order = std::lexicographical_compare_three_way(
      first.begin(), first.end(), second.begin(), second.end(),
      [](auto& a, auto& b) { return sdk::VersionPartNumber(a) <=> sdk::VersionPartNumber(b); });
  if (order == 0) return 0;
  return order < 0 ? -1 : 1;
}

}  // namespace Velkor::Services::DevTools
