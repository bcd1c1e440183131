#pragma once

#include <any>
#include <string>

#include "engine/reflection/registry.h"
#include "foundation/util/introspection/invalid_cast_error.h"

namespace Velkor::Tools::Extensions {

/// One field of an object, apart from the object: its name, its declared type and a value of that kind.
class ClassFieldsData {
 public:
  using Type = engine::reflection::Type;

  /// Throws as `SetValue` does.
  ClassFieldsData(std::string name, std::any value, const Type& type);
  /// Declared as the value's own type.
  template <class T>
  ClassFieldsData(std::string name, const T& value)
      : ClassFieldsData(std::move(name), engine::reflection::Box(value), engine::reflection::TypeOf<T>()) {}

  const Type& type() const;
  /// The value is dropped unless it suits the new type too.
  void SetType(const Type& type);

  /// Empty for null.
  const std::any& GetValue() const { return _value; }
  /// Null gives the default. So does a `T` that is unrelated to the declared type, which is logged.
  template <class T>
  T GetValue() const {
    if (!CheckRequested(engine::reflection::TypeOf<T>()) || !_value.has_value()) return T();
    if (const T* held = std::any_cast<T>(&_value)) return *held;
    throw InvalidCastError("The value of " + name + " is no " + engine::reflection::TypeOf<T>().name);
  }

  /// A number, a bool or a vector must be of exactly the declared type; a text, an engine object or an
  /// enumeration's value must be of its kind, or null. Otherwise it throws `InvalidCastError`, and the value
  /// stays. Any other type takes anything.
  void SetValue(std::any val);
  template <class T>
  void SetValue(const T& val) {
    // Naming the type has the registry learn its kind.
    engine::reflection::TypeOf<T>();
    SetValue(engine::reflection::Box(val));
  }

  /// "String title = null".
  std::string ToString() const;

  std::string name;

 private:
  bool CheckRequested(const Type& requested) const;

  std::string _type;
  std::any _value;
};

}  // namespace Velkor::Tools::Extensions
