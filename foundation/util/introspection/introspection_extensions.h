#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/introspection/class_fields_data.h"

namespace Velkor::Tools::Extensions {

/// Reads and writes members by name, on objects whose classes have been described to the reflection registry:
/// `SetFieldValue(ObjectOf(runner), "_maxSpeed", 12.f)`.
class IntrospectionExtensions {
 public:
  using BindingFlags = engine::reflection::BindingFlags;
  using Object = engine::reflection::Object;
  using Type = engine::reflection::Type;
  using Variable = engine::reflection::Variable;
  using Names = std::vector<std::string>;
  using Records = std::vector<ClassFieldsData>;

  /// Empty for a null object. A member that cannot be read is logged and left out.
  static Records GetAllFields(Object atype, BindingFlags flag, const Names& fieldsToIgnore = {});
  static Records GetAllProperties(Object atype, BindingFlags flag, const Names& fieldsToIgnore = {});
  /// These take the public instance members, whatever the flags say.
  static Records GetPublicFields(Object atype, BindingFlags /*flag*/ = {}, const Names& fieldsToIgnore = {}) {
    return GetAllFields(atype, engine::reflection::kPublicInstance, fieldsToIgnore);
  }
  static Records GetPublicProperties(Object atype, BindingFlags /*flag*/ = {},
                                     const Names& propertiesToIgnore = {}) {
    return GetAllProperties(atype, engine::reflection::kPublicInstance, propertiesToIgnore);
  }

  /// On the object's type, then on each base in turn; null when there is none.
  static const Variable* GetField(Object obj, std::string_view name, BindingFlags bindingFlags);
  static const Variable* GetProperty(Object obj, std::string_view name, BindingFlags bindingFlags);

  /// Public or not. A missing member and a null value give the default; another type throws
  /// `InvalidCastError`.
  template <class T>
  static T GetFieldValue(Object obj, std::string_view name) {
    return Read<T>(obj, GetField(obj, name, kAnyInstance));
  }
  template <class T>
  static T GetPropertyValue(Object obj, std::string_view name) {
    return Read<T>(obj, GetProperty(obj, name, kAnyInstance));
  }

  /// False when there is no such public field. A value of another type throws `std::invalid_argument`.
  template <class T>
  static bool SetFieldValue(Object obj, std::string_view name, const T& value) {
    return WriteField(obj, name, engine::reflection::Box(value));
  }
  /// Converts between numbers, bools and texts, and throws `InvalidCastError` where it cannot. False when
  /// there is no such public property; one that is only read throws `std::invalid_argument`.
  template <class T>
  static bool SetPropertyValue(Object obj, std::string_view name, const T& value) {
    return WriteProperty(obj, name, engine::reflection::Box(value));
  }

  /// Null for an unknown name. The first answer for a name is kept for good, null too. Once the main thread
  /// has called it, any thread may, while no type joins the registry.
  static const Type* GetTypeFromString(const std::string& typeName);
  static bool IsList(const Type* type) { return type && type->kind == Type::Kind::List; }

 private:
  static constexpr BindingFlags kAnyInstance =
      engine::reflection::kPublicInstance | BindingFlags::NonPublic | BindingFlags::DeclaredOnly;

  template <class T>
  static T Read(Object obj, const Variable* member) {
    const std::any value = member ? member->get(obj) : std::any();
    if (!value.has_value()) return T();
    if (const T* held = std::any_cast<T>(&value)) return *held;
    throw InvalidCastError(member->name + " is no " + engine::reflection::TypeOf<T>().name);
  }
  static bool WriteField(Object obj, std::string_view name, const std::any& value);
  static bool WriteProperty(Object obj, std::string_view name, const std::any& value);
};

}  // namespace Velkor::Tools::Extensions
