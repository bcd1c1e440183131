#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// "1.2.3" as "1", "2" and "3".
std::vector<std::string> VersionParts(std::string_view version);

/// Throws unless the part is a whole number.
int VersionPartNumber(std::string_view part);

}  // namespace sdk
