#include "sdk/core/application/version_text.h"

#include <charconv>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

namespace sdk {

std::vector<std::string> VersionParts(std::string_view version) {
  std::vector<std::string> parts;
  for (const auto part : std::views::split(version, '.')) parts.emplace_back(part.begin(), part.end());
  return parts;
}

int VersionPartNumber(std::string_view part) {
  int number = 0;
  const auto [end, error] = std::from_chars(part.begin(), part.end(), number);
  if (error != std::errc() || end != part.end()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", part));
  }
  return number;
}

}  // namespace sdk
