#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velkor::Services::ExternalServices::VelkorerChecker {

enum class InstallSource { Editor = -1, Debug = 0, Test = 1, Store = 2, Unknown = 9999 };

/// Whether the player is one of the maker's staff: anyone on an install below the store's, else a listed
/// account.
bool IsVelkorer(std::string_view GameAccountId);

/// The setting "staffAccounts".
std::vector<std::string> VelkorerGameAccounts();

InstallSource GetInstallSource();
/// From the setting "installSource": "store", "developer", "adhoc" or "editor", and any other is unknown.
/// With "auto" the device decides, and a debug build counts as a developer's.
InstallSource GetSourceFromScenix();

}  // namespace Velkor::Services::ExternalServices::VelkorerChecker
