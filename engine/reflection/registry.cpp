/*
 * Sets up the types that every registry starts with, and finds types by identity or by name. Each
 * plain type gets a function that turns its values into text, and numbers, flags and strings also
 * get one that reads them back; a reader answers with an empty `std::any` when it refuses the
 * text. Other types arrive through `Get`, which uses `Add` and `MakeHolder` to name them.
 */
#include "engine/reflection/registry.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/color.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/reflection/description.h"
#include "engine/scene/scene_object.h"

namespace engine::reflection {
namespace {

// Left with the numbers: for an exact match the plain overloads below win, so a flag reads "True"
// and not fmt's "true".
template <class T>
std::string TextOf(const T& number) {
  return fmt::to_string(number);
}
std::string TextOf(const std::string& text) { return text; }
std::string TextOf(bool flag) { return flag ? "True" : "False"; }
std::string TextOf(Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
std::string TextOf(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
std::string TextOf(Color c) {
  return fmt::format("RGBA({:.2f}, {:.2f}, {:.2f}, {:.2f})", c.r, c.g, c.b, c.a);
}
std::string TextOf(const Template& recipe) { return recipe ? recipe.name : "null"; }

/// Infinities and NaN are refused: one in a tuning field would spread through the whole scene.
template <class T>
std::any ParseNumber(const Type&, std::string_view text) {
  text = Trimmed(text);
  // "+5" is read as "5", but "+-5" keeps its plus, or it would pass for "-5".
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::optional<T> number = ParseExactly<T>(text);
  return number && std::isfinite(*number) ? std::any(*number) : std::any();
}

std::any ParseBool(const Type&, std::string_view text) {
  const auto is = [&](std::string_view word) { return EqualIgnoringCase(Trimmed(text), word); };
  // A refused text is empty, while "false" gives a value that holds false; callers must test for a
  // value first.
  return is("true") || is("false") ? std::any(is("true")) : std::any();
}

}  // namespace

template <class T>
Type& Registry::AddPlain(const std::string& name, Type::Kind kind) {
  Type& type = Get<T>();
  type.fullName = type.name = name;
  type.kind = kind;
  type.format = [](const Type&, const std::any& value) { return TextOf(std::any_cast<const T&>(value)); };
  // A flag counts as arithmetic to the compiler, so it is kept out here and given `ParseBool` by
  // the constructor.
  if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) type.parse = ParseNumber<T>;
  return type;
}

Registry::Registry() {
  using enum Type::Kind;
  AddPlain<std::int32_t>("Int32", Int);
  AddPlain<std::uint32_t>("UInt32", UInt);
  AddPlain<std::int64_t>("Int64", Long);
  AddPlain<float>("Single", Float);
  AddPlain<double>("Double", Double);
  AddPlain<bool>("Boolean", Bool).parse = ParseBool;
  // Takes the text untrimmed, and an empty text is an empty string, not null.
  AddPlain<std::string>("String", Text).parse = [](const Type&, std::string_view text) {
    return std::any(std::string(text));
  };
  AddPlain<Vec2>("Vector2", Vector2);
  AddPlain<Vec3>("Vector3", Vector3);
  AddPlain<Color>("Color", Other);
  AddPlain<Template>("Template", Other);
  Add(typeid(void)) = {.fullName = "Void", .name = "Void", .kind = Void};

  // Uses `*this` because `Describe` would ask for the current registry while this one is still
  // being built.
  Description<Vec2>(*this).Field("x", &Vec2::x).Field("y", &Vec2::y);
  Description<Vec3>(*this).Field("x", &Vec3::x).Field("y", &Vec3::y).Field("z", &Vec3::z);
  Description<Color>(*this)
      .Field("r", &Color::r)
      .Field("g", &Color::g)
      .Field("b", &Color::b)
      .Field("a", &Color::a);
}

Type& Registry::Add(const std::type_info& id) {
  // A map never moves its entries, so the addresses that types keep of each other hold as more
  // join. Adding a known type again would wipe what it has.
  return _types[id] = {.fullName = FullTypeName(id), .name = ShortTypeName(id)};
}

void Registry::MakeHolder(Type& type, std::string_view name, Type::Kind kind, const Type& element) {
  type.fullName = fmt::format("{}<{}>", name, element.fullName);
  type.name = fmt::format("{}<{}>", name, element.name);
  type.kind = kind;
  type.element = &element;
  if (kind == Type::Kind::List) {
    // `Get` fills in `toItems` only after this call, so it is looked up when a list is formatted.
    type.format = [](const Type& self, const std::any& list) {
      return fmt::format("{} items", self.toItems(list).size());
    };
  }
}

std::string Registry::NameOf(const Tracked& target) {
  if (const auto* object = dynamic_cast<const SceneObject*>(&target)) return object->name();
  const auto* component = dynamic_cast<const Component*>(&target);
  return component ? component->object().name() : ShortTypeName(typeid(target));
}

const Type* Registry::Find(const std::type_info& id) const {
  const auto found = _types.find(id);
  return found == _types.end() ? nullptr : &found->second;
}

const Type* Registry::Find(std::string_view name) const {
  // All full names are tried before any short one, so a short name cannot hide another type's full
  // name. If two types share a short name, the map's order decides, so only the full name tells
  // them apart.
  for (const auto key : {&Type::fullName, &Type::name}) {
    for (const auto& [id, type] : _types) {
      if (type.*key == name) return &type;
    }
  }
  return nullptr;
}

}  // namespace engine::reflection
