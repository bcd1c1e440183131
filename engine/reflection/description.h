#pragma once

#include "engine/reflection/registry.h"

namespace engine::reflection {

/// Lists the members of a `T`; see `Describe`. A member is given by its address, static or not. It is public
/// to the tools unless `NonPublic` came before it, whatever it is to the compiler.
template <class T>
class Description {
 public:
  explicit Description(Registry& registry) : _registry(registry), _type(registry.Get<T>()) {
    _type.described = true;
  }

  template <class B>
    requires std::derived_from<T, B>
  Description& Base() {
    _type.base = &_registry.Get<B>();
    _type.toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
    return *this;
  }

  Description& NonPublic() {
    _access = BindingFlags::NonPublic;
    return *this;
  }

  /// `choices` names a method that lists the texts to choose among.
  template <class Pointer>
  Description& Field(std::string name, Pointer field, std::string choices = {}) {
    using Value = ValueOf<Pointer>;
    const auto set = [owner = &_type, field](Object object, const std::any& value) {
      Reach(*owner, object, field) = Unbox<Value>(value);
    };
    _type.fields.push_back({std::move(name), &_registry.Get<Value>(), BindingOf<Pointer>(), Reader(field),
                            set, std::move(choices)});
    return *this;
  }

  template <class Getter>
  Description& Property(std::string name, Getter getter) {
    _type.properties.push_back(
        {std::move(name), &_registry.Get<ValueOf<Getter>>(), BindingOf<Getter>(), Reader(getter)});
    return *this;
  }
  template <class Getter, class Setter>
  Description& Property(std::string name, Getter getter, Setter setter) {
    Property(std::move(name), getter);
    _type.properties.back().set = [owner = &_type, setter](Object object, const std::any& value) {
      Reach(*owner, object, setter, Unbox<ValueOf<Getter>>(value));
    };
    return *this;
  }

  template <class Pointer>
  Description& Method(std::string name, Pointer method) {
    _type.methods.push_back(
        {std::move(name), &_registry.Get<ValueOf<Pointer>>(), BindingOf<Pointer>(), Reader(method)});
    return *this;
  }

 private:
  /// Calls a function, or names a variable.
  template <class Pointer, class... Arguments>
  static decltype(auto) Reach(const Type& owner, Object object, Pointer member, Arguments... arguments) {
    if constexpr (std::is_member_pointer_v<Pointer>) {
      return std::invoke(member, *static_cast<T*>(object.As(owner)), std::move(arguments)...);
    } else if constexpr (std::is_function_v<std::remove_pointer_t<Pointer>>) {
      return member(std::move(arguments)...);
    } else {
      return *member;
    }
  }

  template <class Pointer>
  using ValueOf = std::remove_cvref_t<decltype(Reach(std::declval<Type>(), {}, std::declval<Pointer>()))>;

  template <class Pointer>
  std::function<std::any(Object)> Reader(Pointer member) const {
    return [owner = &_type, member](Object object) -> std::any {
      if constexpr (std::is_void_v<ValueOf<Pointer>>) {
        Reach(*owner, object, member);
        return {};
      } else {
        return Box(Reach(*owner, object, member));
      }
    };
  }

  template <class Pointer>
  BindingFlags BindingOf() const {
    return _access | (std::is_member_pointer_v<Pointer> ? BindingFlags::Instance : BindingFlags::Static);
  }

  Registry& _registry;
  Type& _type;
  BindingFlags _access = BindingFlags::Public;
};

/// Tells the running engine the members of a `T`, unless it knows them already:
///
///     Describe<Door>([](Description<Door>& door) {
///       door.Base<Behaviour>().Field("speed", &Door::speed).Method("Open", &Door::Open);
///     });
template <class T>
void Describe(void (*list)(Description<T>&)) {
  if (TypeOf<T>().described) return;
  Description<T> description(Registry::Current());
  list(description);
}

/// Names the values of an enumeration that counts from 0.
template <class T>
  requires std::is_enum_v<T>
void DescribeEnum(std::vector<std::string> names) {
  Registry::Current().Get<T>().enumerators = std::move(names);
}

}  // namespace engine::reflection
