#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

/// "https://host/path/name.png?v=2" as the id "host/path/name" and the suffix "v=2".
struct SplitUrl {
  std::string id;
  std::string suffix;
};

/// None for a wrong address. The id names a file below "medias/", so one that could lead out of it is wrong
/// too.
std::optional<SplitUrl> GetSplittedURL(std::string_view url);

/// The storage service's regional host names replaced by their short aliases, which the shipped media go by.
std::string WithShortMediaHost(std::string url);

}  // namespace sdk
