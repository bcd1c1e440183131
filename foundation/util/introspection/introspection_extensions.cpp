/*
 * Lists, finds and writes the members that the reflection registry describes, and looks types up
 * by name. Fields and properties go through the same helpers, which take a pointer to the `Type`
 * method that lists the one or the other. A field's setter gets the value as it is, while a
 * property's value is first converted to the declared type. Type lookups share one cache, guarded
 * by a lock.
 */
#include "foundation/util/introspection/introspection_extensions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/core/log.h"

namespace Velkor::Tools::Extensions {
namespace {

using engine::reflection::BindingFlags;
using engine::reflection::Named;
using engine::reflection::Object;
using engine::reflection::Registry;
using engine::reflection::Type;
using engine::reflection::TypeOf;
using engine::reflection::Variable;
using Selector = std::vector<const Variable*> (Type::*)(BindingFlags) const;

constexpr BindingFlags kAnyPublic = engine::reflection::kPublicInstance | BindingFlags::Static;

struct TypeCache {
  const Registry& registry = Registry::Current();
  std::mutex lock;
  std::map<std::string, const Type*> typeCache;
};

std::vector<ClassFieldsData> ListRecords(Object object, Selector select, BindingFlags flags,
                                         const std::vector<std::string>& ignored) {
  std::vector<ClassFieldsData> records;
  if (!object) return records;
  for (const Variable* member : (object.type->*select)(flags)) {
    if (std::ranges::count(ignored, member->name) > 0) continue;
    // The guard is inside the loop, so a getter that throws, or a value that `ClassFieldsData`
    // refuses, costs one record and not the whole list.
    try {
      records.emplace_back(member->name, member->get(object), *member->type);
    } catch (const std::exception& error) {
      engine::Log::Error("{}.{} cannot be read: {}", object.type->name, member->name, error.what());
    }
  }
  return records;
}

// The search starts at the most derived type, so a member there wins over one of the same name in
// a base. With no type the loop does not run and the result is null.
const Variable* FindUpwards(Object object, Selector select, std::string_view name, BindingFlags flags) {
  for (const Type* type = object.type; type; type = type->base) {
    if (const Variable* found = Named((type->*select)(flags), name)) return found;
  }
  return nullptr;
}

/// The text that `target` reads as the nearest thing to a number or a bool: a fraction is rounded, half to
/// even.
std::string NumberAs(const Type& target, double number) {
  if (target.kind == Type::Kind::Bool) return number != 0 ? "true" : "false";
  const bool whole = target.kind != Type::Kind::Float && target.kind != Type::Kind::Double;
  // In the default rounding mode 2.5 gives "2" and 3.5 gives "4". Adding 0.0 turns a negative zero
  // into a plain one, so -0.4 gives "0" and not "-0".
  return whole ? fmt::format("{:.0f}", std::nearbyint(number) + 0.0) : fmt::to_string(number);
}

// Goes from one type to the other by way of text. A float of 2.6 meant for an int is formatted,
// read as a double, rounded to "3" and parsed as an int.
std::any Convert(const std::any& value, const Type& declared) {
  const Type& target = declared.kind == Type::Kind::Optional ? *declared.element : declared;
  const Type* source = Registry::Current().Find(value.type());
  // An optional is judged by its element type, so an int passes unchanged into an optional int.
  // Null passes for any target.
  if (!value.has_value() || source == &target) return value;

  std::any converted;
  if (source && source->parse) {
    std::string text = source->Format(value);
    const auto isPlain = [](const Type& type) { return type.IsNumber() || type.kind == Type::Kind::Bool; };
    if (isPlain(*source) && isPlain(target)) {
      const bool isFlag = source->kind == Type::Kind::Bool;
      // A bool's text is no number, so it enters as 1 or 0.
      const std::any number =
          isFlag ? std::any(std::any_cast<bool>(value) ? 1.0 : 0.0) : TypeOf<double>().Parse(text);
      // Text that does not read as a double is left as it is for the target's own parser to judge.
      if (number.has_value()) text = NumberAs(target, std::any_cast<double>(number));
    }
    converted = target.Parse(text);
  }
  // Reached with an empty result when the source is unregistered or has no parser, and when the
  // target rejects the text.
  if (!converted.has_value()) throw InvalidCastError("The value cannot be made a " + target.name);
  return converted;
}

}  // namespace

auto IntrospectionExtensions::GetAllFields(Object atype, BindingFlags flag, const Names& fieldsToIgnore)
    -> Records {
  return ListRecords(atype, &Type::Fields, flag, fieldsToIgnore);
}

auto IntrospectionExtensions::GetAllProperties(Object atype, BindingFlags flag, const Names& fieldsToIgnore)
    -> Records {
  return ListRecords(atype, &Type::Properties, flag, fieldsToIgnore);
}

const Variable* IntrospectionExtensions::GetField(Object obj, std::string_view name,
                                                  BindingFlags bindingFlags) {
  return FindUpwards(obj, &Type::Fields, name, bindingFlags);
}

const Variable* IntrospectionExtensions::GetProperty(Object obj, std::string_view name,
                                                     BindingFlags bindingFlags) {
  return FindUpwards(obj, &Type::Properties, name, bindingFlags);
}

bool IntrospectionExtensions::WriteField(Object obj, std::string_view name, const std::any& value) {
  const Variable* field = GetField(obj, name, kAnyPublic);
  if (field) field->set(obj, value);
  return field != nullptr;
}

bool IntrospectionExtensions::WriteProperty(Object obj, std::string_view name, const std::any& value) {
  const Variable* property = GetProperty(obj, name, kAnyPublic);
  if (!property) return false;
  // Tested before the conversion, so a read-only property is reported as such even if the value
  // would not convert either.
  if (!property->set) throw std::invalid_argument("The property " + property->name + " cannot be written");
  property->set(obj, Convert(value, *property->type));
  return true;
}

const Type* IntrospectionExtensions::GetTypeFromString(const std::string& typeName) {
  if (typeName.empty()) return nullptr;
  auto& cache = engine::PerEngine<TypeCache>();
  // Held until the entry is filled, so that no other thread can take a new entry's null for the
  // answer.
  const std::scoped_lock guard(cache.lock);
  // `isNew` tells a name not yet looked up from one that was looked up and not found; both hold
  // null at this point.
  const auto [entry, isNew] = cache.typeCache.try_emplace(typeName);
  if (isNew) entry->second = cache.registry.Find(typeName);
  return entry->second;
}

}  // namespace Velkor::Tools::Extensions
