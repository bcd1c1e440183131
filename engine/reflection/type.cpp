/*
 * Walks the chain of base types to pick members, to test descent and to turn an object's address
 * into that of one of its bases. The chain runs through `Type::base` and ends at null, and types
 * are matched by address, so a copied `Type` would match nothing.
 */
#include "engine/reflection/type.h"

#include <stdexcept>

namespace engine::reflection {
namespace {

template <class Member>
std::vector<const Member*> Select(const Type& type, std::vector<Member> Type::* members, BindingFlags flags) {
  // The nearest class comes first, so `Named` finds a redeclared member before the one it hides.
  std::vector<const Member*> selected;
  for (const Type* level = &type; level; level = level->base) {
    for (const Member& member : level->*members) {
      const bool visible = level == &type || Includes(member.binding, BindingFlags::Public);
      // Both bits must be asked for: a public instance member is 1 | 4 = 5, which `Public` alone
      // does not include.
      if (visible && Includes(flags, member.binding)) selected.push_back(&member);
    }
    if (Includes(flags, BindingFlags::DeclaredOnly)) break;
  }
  return selected;
}

}  // namespace

void* Object::As(const Type& base) const {
  if (!address || !type->DerivesFrom(base)) throw std::invalid_argument("The object is no " + base.name);
  void* part = address;
  // Each step may shift the address, as a base need not lie at the start of its class. The check
  // above ensures that the walk meets `base` before the chain ends.
  for (const Type* level = type; level != &base; level = level->base) part = level->toBase(part);
  return part;
}

bool Type::IsNumber() const {
  using enum Kind;
  return kind == Int || kind == Float || kind == Double || kind == Long || kind == UInt;
}

bool Type::DerivesFrom(const Type& ancestor) const {
  return this == &ancestor || (base && base->DerivesFrom(ancestor));
}

std::vector<const Variable*> Type::Fields(BindingFlags flags) const {
  return Select(*this, &Type::fields, flags);
}
std::vector<const Variable*> Type::Properties(BindingFlags flags) const {
  return Select(*this, &Type::properties, flags);
}
std::vector<const Method*> Type::Methods(BindingFlags flags) const {
  return Select(*this, &Type::methods, flags);
}

std::string Type::Format(const std::any& value) const {
  if (!value.has_value()) return "null";
  // `Box` has already unwrapped the optional, so the value is the element's own.
  if (kind == Kind::Optional) return element->Format(value);
  return format ? format(*this, value) : fullName;
}

}  // namespace engine::reflection
