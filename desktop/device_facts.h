#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/host/host.h"

namespace desktop {

/// `$XDG_DATA_HOME/<name>`, or its usual place under the home folder. Throws when neither is known.
std::filesystem::path DataFolder(std::string_view name);

/// What this computer answers to a phone's questions. Its id is drawn once, and kept in `dataFolder`.
engine::DeviceInfo DescribeDevice(const std::filesystem::path& dataFolder);

/// Whether any network interface but the loopback one is up.
bool HasNetwork();

/// From the system's source of randomness.
std::uint64_t UnpredictableBits();

}  // namespace desktop
