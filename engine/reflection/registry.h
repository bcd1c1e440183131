#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeindex>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/reflection/type.h"

namespace engine::reflection {

/// The running engine's types. It begins with the numbers, text, vectors and colours; any other type joins
/// when it is first named to `TypeOf`, and has members once it is given to `Describe`.
class Registry {
 public:
  Registry();
  static Registry& Current() { return PerEngine<Registry>(); }

  template <class T>
  Type& Get();

  /// Null for a type that has not joined.
  const Type* Find(const std::type_info& id) const;
  /// By its full name, or else by its name alone.
  const Type* Find(std::string_view name) const;

 private:
  Type& Add(const std::type_info& id);
  template <class T>
  Type& AddPlain(const std::string& name, Type::Kind kind);
  static void MakeHolder(Type& type, std::string_view name, Type::Kind kind, const Type& element);
  static std::string NameOf(const Tracked& target);

  std::map<std::type_index, Type> _types;
};

template <class T>
const Type& TypeOf() {
  return Registry::Current().Get<std::remove_cvref_t<T>>();
}

/// As its own class, if that has been described, and otherwise as a `T`.
template <class T>
Object ObjectOf(T& target) {
  auto* address = const_cast<std::remove_const_t<T>*>(&target);
  if constexpr (std::is_polymorphic_v<T>) {
    const Type* own = Registry::Current().Find(typeid(target));
    if (own && own->described) return {dynamic_cast<void*>(address), own};
  }
  return {address, &TypeOf<T>()};
}

template <class T, template <class...> class Holder>
inline constexpr bool kIsA = false;
template <template <class...> class Holder, class... Arguments>
inline constexpr bool kIsA<Holder<Arguments...>, Holder> = true;

/// An optional stands for what it holds, and whatever points at nothing is null.
template <class T>
std::any Box(const T& value) {
  if constexpr (std::is_null_pointer_v<T>) {
    return {};
  } else if constexpr (kIsA<T, std::optional>) {
    return value ? Box(*value) : std::any();
  } else if constexpr (kIsA<T, Ref> || kIsA<T, std::shared_ptr>) {
    return value ? std::any(value) : std::any();
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string(value);
  } else {
    return value;
  }
}

/// The reverse. Throws `std::invalid_argument` for another type, and for null where a `T` cannot be empty.
template <class T>
T Unbox(const std::any& value) {
  if constexpr (kIsA<T, std::optional>) {
    return value.has_value() ? T(Unbox<typename T::value_type>(value)) : T();
  } else {
    if (const T* held = std::any_cast<T>(&value)) return *held;
    if constexpr (kIsA<T, Ref> || kIsA<T, std::shared_ptr> || kIsA<T, std::vector> ||
                  std::same_as<T, std::string>) {
      if (!value.has_value()) return T();
    }
    throw std::invalid_argument("The value is no " + TypeOf<T>().name);
  }
}

template <class T>
Type& Registry::Get() {
  if (const auto known = _types.find(typeid(T)); known != _types.end()) return known->second;

  Type& type = Add(typeid(T));
  if constexpr (std::is_copy_constructible_v<T> && std::is_default_constructible_v<T>) {
    type.make = [] { return std::any(T()); };
    type.addressIn = [](std::any& value) -> void* { return std::any_cast<T>(&value); };
  }
  if constexpr (kIsA<T, std::vector>) {
    using Item = typename T::value_type;
    MakeHolder(type, "List", Type::Kind::List, Get<Item>());
    type.toItems = [](const std::any& list) {
      std::vector<std::any> items;
      for (const Item& item : std::any_cast<const T&>(list)) items.push_back(Box(item));
      return items;
    };
    type.fromItems = [](const std::vector<std::any>& items) {
      T list;
      for (const std::any& item : items) list.push_back(Unbox<Item>(item));
      return std::any(std::move(list));
    };
  } else if constexpr (kIsA<T, std::optional>) {
    MakeHolder(type, "Optional", Type::Kind::Optional, Get<typename T::value_type>());
  } else if constexpr (kIsA<T, std::shared_ptr>) {
    MakeHolder(type, "Shared", Type::Kind::Other, Get<std::remove_const_t<typename T::element_type>>());
  } else if constexpr (kIsA<T, Ref>) {
    MakeHolder(type, "Ref", Type::Kind::EngineObject, Get<std::remove_pointer_t<decltype(T().get())>>());
    type.format = [](const Type&, const std::any& value) -> std::string {
      const auto* target = std::any_cast<T>(value).get();
      return target ? NameOf(*target) : "null";
    };
  } else if constexpr (std::is_enum_v<T>) {
    type.kind = Type::Kind::Enum;
    type.format = [](const Type& self, const std::any& value) {
      const auto number = static_cast<int>(std::any_cast<T>(value));
      const bool named = number >= 0 && number < std::ssize(self.enumerators);
      return named ? self.enumerators[number] : std::to_string(number);
    };
    type.parse = [](const Type& self, std::string_view text) {
      for (std::size_t i = 0; i < self.enumerators.size(); ++i) {
        if (self.enumerators[i] == text) return std::any(static_cast<T>(i));
      }
      const std::any number = TypeOf<int>().Parse(text);
      return number.has_value() ? std::any(static_cast<T>(std::any_cast<int>(number))) : number;
    };
  }
  return type;
}

}  // namespace engine::reflection
