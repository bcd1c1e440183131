/*
 * Lists the ids of a set of designs, and finds one design by its id with a linear search.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// For lists of designs that each have an `id`.
namespace content {

template <class Design>
std::vector<std::string_view> IdsOf(const std::vector<Design>& designs) {
  // These views copy no characters, so the text of the ids must outlive the result.
  std::vector<std::string_view> ids;
  for (const Design& design : designs) ids.push_back(design.id);
  return ids;
}

template <class Design>
Design DesignOf(const std::vector<Design>& designs, std::string_view id) {
  // The first match wins if an id occurs twice.
  const auto found = std::ranges::find(designs, id, &Design::id);
  if (found == designs.end()) throw std::invalid_argument("The wardrobe has no \"" + std::string(id) + "\"");
  return *found;
}

}  // namespace content
