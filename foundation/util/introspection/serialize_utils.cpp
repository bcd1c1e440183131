/*
 * Turns a described value into XML and back by walking its type recursively. A type with a parser
 * becomes the text of its element, a list becomes one child per item, and any other type one child
 * per stored member. Both directions use the same rules for which members count and how elements
 * are named, so a change to those rules affects XML that was written earlier.
 */
#include "foundation/util/introspection/serialize_utils.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/core/text.h"

namespace Velkor::Tools::Extensions {
namespace {

using engine::reflection::kPublicInstance;
using engine::reflection::Object;
using engine::reflection::Type;
using engine::reflection::Variable;

/// A class may hold a list of itself, and the text may come from anywhere.
constexpr int kMostDepth = 128;

const Type& Unwrapped(const Type& type) { return type.kind == Type::Kind::Optional ? *type.element : type; }

// Looks through lists and optionals but not into a class's members, so a class that holds a list
// of itself does not send it round for ever. `StoredMembers` judges the members one by one.
bool IsStorable(const Type& declared) {
  const Type& type = Unwrapped(declared);
  if (type.kind == Type::Kind::List) return IsStorable(*type.element);
  return type.parse || (type.described && type.make);
}

// A list of lists of a type named `Item` gives "ArrayOfArrayOfItem".
std::string ElementName(const Type& declared) {
  const Type& type = Unwrapped(declared);
  return type.kind == Type::Kind::List ? "ArrayOf" + ElementName(*type.element) : type.name;
}

std::vector<const Variable*> StoredMembers(const Type& type) {
  std::vector<const Variable*> members = type.Fields(kPublicInstance);
  for (const Variable* property : type.Properties(kPublicInstance)) members.push_back(property);
  // A member without a setter is not written either, since reading could not put it back.
  std::erase_if(members, [](const Variable* member) { return !member->set || !IsStorable(*member->type); });
  return members;
}

void WriteElement(pugi::xml_node parent, const std::string& name, std::any value, const Type& declared) {
  // This holds for list items too: a list of three with one null is read back as two.
  if (!value.has_value()) return;
  const Type& type = Unwrapped(declared);
  const pugi::xml_node element = parent.append_child(name.c_str());
  if (type.parse) {
    const std::string text = type.Format(value);
    element.text().set((type.kind == Type::Kind::Bool ? engine::ToLower(text) : text).c_str());
  } else if (type.kind == Type::Kind::List) {
    for (std::any& item : type.toItems(value))
      WriteElement(element, ElementName(*type.element), std::move(item), *type.element);
  } else {
    // The object points into the local `value`, which must stay alive and in place until the
    // members are written.
    const Object object{type.addressIn(value), &type};
    for (const Variable* member : StoredMembers(type))
      WriteElement(element, member->name, member->get(object), *member->type);
  }
}

std::any ReadElement(pugi::xml_node element, const Type& declared, int depth) {
  // The root is at depth 0, so depth 128 is still read and 129 throws, which `Read` turns into an
  // empty result.
  if (depth > kMostDepth) throw std::runtime_error("Nested too deeply");
  const Type& type = Unwrapped(declared);
  if (type.parse) {
    std::any value = type.Parse(element.text().get());
    if (!value.has_value()) throw std::runtime_error("Not a " + type.name);
    return value;
  }
  if (type.kind == Type::Kind::List) {
    const std::string itemName = ElementName(*type.element);
    std::vector<std::any> items;
    for (const pugi::xml_node item : element.children(itemName.c_str()))
      items.push_back(ReadElement(item, *type.element, depth + 1));
    return type.fromItems(items);
  }
  std::any value = type.make();
  for (const Variable* member : StoredMembers(type)) {
    // If the name occurs twice, the first child counts. A missing child leaves what `make()` set.
    if (const pugi::xml_node child = element.child(member->name.c_str()))
      member->set({type.addressIn(value), &type}, ReadElement(child, *member->type, depth + 1));
  }
  return value;
}

}  // namespace

std::string SerializeUtils::Write(std::any value, const Type& type) {
  if (!IsStorable(type)) throw std::invalid_argument(type.name + " has not been described");
  pugi::xml_document document;
  WriteElement(document, ElementName(type), std::move(value), type);
  std::ostringstream text;
  document.save(text, "  ");
  return std::move(text).str();
}

std::any SerializeUtils::Read(const std::string& xml, const Type& type) {
  pugi::xml_document document;
  // The whitespace flag keeps a text made only of blanks when it is its element's sole content;
  // the default parse would drop it.
  const bool wellFormed =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!wellFormed || !IsStorable(type) || document.document_element().name() != ElementName(type)) return {};
  // Covers values that do not parse, too deep nesting and setters that throw, so a partly filled
  // object is not returned.
  try {
    return ReadElement(document.document_element(), type, 0);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace Velkor::Tools::Extensions
