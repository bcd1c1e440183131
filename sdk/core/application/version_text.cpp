#include "sdk/core/application/version_text.h"

#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace sdk {

std::vector<std::string> VersionParts(std::string_view version) {
  std::vector<std::string> parts;
  for (const auto part : std::views::split(version, '.')) parts.emplace_back(part.begin(), part.end());
  return parts;
}

int VersionPartNumber(std::string_view part) {
  if (const auto number = engine::ParseExactly<int>(part)) return *number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", part));
}

}  // namespace sdk
