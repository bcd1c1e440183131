/*
 * Judges whether a player is staff, first by where the install came from and then by a list of
 * accounts in the settings.
 */
#include "sdk/core/account/velkorer_checker.h"

#include <algorithm>

#include "engine/host/host.h"
#include "engine/storage/settings.h"

namespace Velkor::Services::ExternalServices::VelkorerChecker {

bool IsVelkorer(std::string_view GameAccountId) {
  // Relies on the enum's order: Editor, Debug and Test (-1, 0, 1) lie below Store (2). Unknown
  // (9999) lies above it, so an unrecognised source leaves the decision to the list.
  return GetInstallSource() < InstallSource::Store ||
         std::ranges::count(VelkorerGameAccounts(), GameAccountId) > 0;
}

std::vector<std::string> VelkorerGameAccounts() {
  std::vector<std::string> accounts;
  for (const auto& account : engine::Settings::Get("staffAccounts").Items())
    accounts.push_back(account.AsText());
  return accounts;
}

InstallSource GetInstallSource() { return GetSourceFromScenix(); }

InstallSource GetSourceFromScenix() {
  const engine::DeviceInfo& device = engine::CurrentHost().device();
  std::string mode = engine::Settings::Get("installSource").AsText("auto");
  // The device's own source text goes through the same comparisons as the setting.
  if (mode == "auto") mode = device.debugBuild ? "developer" : device.installSource;
  if (mode == "store") return InstallSource::Store;
  if (mode == "developer") return InstallSource::Debug;
  if (mode == "adhoc") return InstallSource::Test;
  if (mode == "editor") return InstallSource::Editor;
  return InstallSource::Unknown;
}

}  // namespace Velkor::Services::ExternalServices::VelkorerChecker
