#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/reflection/registry.h"

namespace Velkor::Tools::Extensions {

/// An object as XML: an element named after its type, holding one for each public field and each public
/// property that can be written. The classes must have been described to the reflection registry. Null
/// members and references to other objects are left out.
class SerializeUtils {
 public:
  /// Throws `std::invalid_argument` for null.
  template <class T>
  static std::string XmlSerialize(const T* obj) {
    if (!obj) throw std::invalid_argument("Value cannot be null: obj");
    return Write(*obj, engine::reflection::TypeOf<T>());
  }

  /// None when the text is not the XML of a `T`. What it lacks keeps its default, and what it has too much is
  /// ignored. Throws `std::invalid_argument` for no text.
  template <class T>
  static std::optional<T> XmlDeserialize(const std::optional<std::string>& xml) {
    if (!xml) throw std::invalid_argument("Value cannot be null: xml");
    return engine::reflection::Unbox<std::optional<T>>(Read(*xml, engine::reflection::TypeOf<T>()));
  }

 private:
  static std::string Write(std::any value, const engine::reflection::Type& type);
  static std::any Read(const std::string& xml, const engine::reflection::Type& type);
};

}  // namespace Velkor::Tools::Extensions
