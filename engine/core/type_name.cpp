/*
 * Demangles a type's name and writes "." for "::"; the short form is cut from the full one.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates with `malloc`, hence `free`, and returns null on failure, when the raw
  // name serves instead.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = readable ? readable.get() : type.name();
  for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
  return name;
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching back from the first "<" passes over dots in template arguments: "a.B<c.D>" gives
  // "B<c.D>". With no dot found, `npos` + 1 is 0 and the whole name stays.
  return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace engine
