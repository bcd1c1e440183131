#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What is known of a class at run time, for the console and the introspection helpers. Values travel as
// `std::any`, where an empty one is null.
namespace engine::reflection {

struct Type;

/// Selects members. One matches when both its access and its storage are named.
enum class BindingFlags { Public = 1, NonPublic = 2, Instance = 4, Static = 8, DeclaredOnly = 16 };

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
  return static_cast<BindingFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Includes(BindingFlags flags, BindingFlags wanted) { return (flags | wanted) == flags; }

inline constexpr BindingFlags kPublicInstance = BindingFlags::Public | BindingFlags::Instance;

/// An object with its type, lent for the length of a call. A default one is null.
struct Object {
  void* address = nullptr;
  const Type* type = nullptr;

  explicit operator bool() const { return address != nullptr; }
  /// Its part that is a `base`. Throws `std::invalid_argument` when it has none.
  void* As(const Type& base) const;
};

/// A field or a property.
struct Variable {
  std::string name;
  const Type* type;
  BindingFlags binding;
  std::function<std::any(Object)> get;
  /// Throws `std::invalid_argument` for a value of another type. Empty for a property that is only read.
  std::function<void(Object, const std::any&)> set;
  /// The name of a method that lists the texts on offer; empty when any value will do.
  std::string choices;
};

/// A method without parameters.
struct Method {
  std::string name;
  const Type* result;
  BindingFlags binding;
  /// A static one takes a null object.
  std::function<std::any(Object)> call;
};

/// The registry owns every type for as long as the engine runs, so types are compared by address.
struct Type {
  enum class Kind {
    Int,
    Float,
    Double,
    Long,
    UInt,
    Text,
    Bool,
    List,          ///< a `std::vector`
    EngineObject,  ///< a `Ref`
    Vector2,
    Vector3,
    Enum,
    Optional,
    Void,
    Other,
  };

  /// "game.PlayerBehaviour" and "PlayerBehaviour"; "List<Int32>".
  std::string fullName, name;
  Kind kind = Kind::Other;
  const Type* base = nullptr;
  /// What a list or an optional holds, or a `Ref` points at.
  const Type* element = nullptr;
  bool described = false;

  /// Those that the type itself declares, in its order.
  std::vector<Variable> fields, properties;
  std::vector<Method> methods;
  /// The names of an enumeration's values, from 0 up.
  std::vector<std::string> enumerators;

  // What can be done with a value. Each is null where the type does not allow it.
  void* (*toBase)(void*) = nullptr;
  std::any (*make)() = nullptr;
  void* (*addressIn)(std::any&) = nullptr;
  std::string (*format)(const Type&, const std::any&) = nullptr;
  std::any (*parse)(const Type&, std::string_view) = nullptr;
  std::vector<std::any> (*toItems)(const std::any&) = nullptr;
  std::any (*fromItems)(const std::vector<std::any>&) = nullptr;

  bool IsNumber() const;
  /// True for the type itself too.
  bool DerivesFrom(const Type& ancestor) const;

  /// The members that `flags` selects: the type's own, then the public ones that it inherits.
  std::vector<const Variable*> Fields(BindingFlags flags) const;
  std::vector<const Variable*> Properties(BindingFlags flags) const;
  std::vector<const Method*> Methods(BindingFlags flags) const;

  /// "null" for null, and the full name for a value that has no text of its own.
  std::string Format(const std::any& value) const;
  /// Null unless all of the text is a value of this type.
  std::any Parse(std::string_view text) const { return parse ? parse(*this, text) : std::any(); }
};

/// Null when no member has that name.
template <class Member>
const Member* Named(const std::vector<const Member*>& members, std::string_view name) {
  for (const Member* member : members) {
    if (member->name == name) return member;
  }
  return nullptr;
}

}  // namespace engine::reflection
