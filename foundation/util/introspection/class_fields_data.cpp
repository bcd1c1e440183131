/*
 * Keeps a field's declared type and its value in agreement. The type is held as its full name and
 * looked up again when needed, and the value is tested against it both when the value changes and
 * when the type does. A typed read first compares the requested type with the declared one, and
 * only then casts the value.
 */
#include "foundation/util/introspection/class_fields_data.h"

#include "engine/core/type_name.h"
#include "foundation/core/hullan_log.h"
#include "foundation/util/introspection/introspection_extensions.h"

namespace Velkor::Tools::Extensions {
namespace {

using engine::reflection::Registry;
using engine::reflection::Type;
using enum Type::Kind;

bool IsValueKind(const Type& type) {
  return type.IsNumber() || type.kind == Bool || type.kind == Vector2 || type.kind == Vector3;
}

// Value kinds are compared by the type's address, so an int is refused for a float field though
// both are numbers.
bool Suits(const std::any& value, const Type& declared) {
  const Type* actual = Registry::Current().Find(value.type());
  if (IsValueKind(declared)) return actual == &declared;
  if (declared.kind != Text && declared.kind != EngineObject && declared.kind != Enum) return true;
  return !value.has_value() || (actual && actual->kind == declared.kind);
}

}  // namespace

ClassFieldsData::ClassFieldsData(std::string name, std::any value, const Type& type)
    : name(std::move(name)), _type(type.fullName) {
  // `SetValue` finds the declared type through `_type`, which must therefore be set first. A name
  // that cannot be looked up throws here.
  SetValue(std::move(value));
}

const Type& ClassFieldsData::type() const {
  if (const Type* found = IntrospectionExtensions::GetTypeFromString(_type)) return *found;
  throw std::logic_error("The type " + _type + " is not known by its name");
}

void ClassFieldsData::SetType(const Type& type) {
  _type = type.fullName;
  // A text field turned into an int gets the int's `make()` value; an int field turned into a text
  // becomes null.
  if (!Suits(_value, type)) _value = IsValueKind(type) ? type.make() : std::any();
}

void ClassFieldsData::SetValue(std::any val) {
  if (!Suits(val, type()))
    throw InvalidCastError(fmt::format("The field {} takes only a {}", name, type().name));
  _value = std::move(val);
}

std::string ClassFieldsData::ToString() const {
  const Type* actual = Registry::Current().Find(_value.type());
  return fmt::format("{} {} = {}", type().name, name,
                     actual ? actual->Format(_value) : engine::FullTypeName(_value.type()));
}

bool ClassFieldsData::CheckRequested(const Type& requested) const {
  if (type().DerivesFrom(requested) || requested.DerivesFrom(type())) return true;
  foundation::HullanLog::LogError(
      foundation::LogSource::Shop,
      fmt::format(R"(Data is of type "{0}" and the requested type is "{1}"... returning default({0}))", _type,
                  requested.fullName));
  return false;
}

}  // namespace Velkor::Tools::Extensions
