#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name with its namespaces, joined by dots: "Orvan.Shop.ShopController".
std::string FullTypeName(const std::type_info& type);

/// The name alone: "ShopController".
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
