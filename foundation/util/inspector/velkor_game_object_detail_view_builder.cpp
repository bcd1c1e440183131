/*
 * Builds the inspector's tree for one object. `AnalyzeGameObject` first records the components and
 * their chains of types in `_components`, and `RebuildView` then turns those records into
 * categories, inputs and buttons. Each type passes through `DisplayType`, which lays out its
 * fields and then its methods. The nodes keep callbacks that run later, on an edit or a press, by
 * which time the component may be gone, so these hold a `Ref` and test it.
 */
#include "foundation/util/inspector/velkor_game_object_detail_view_builder.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "foundation/util/introspection/introspection_extensions.h"

namespace Velkor::Tools::Inspector {
namespace {

using engine::Replaced;
using engine::console::kFaintMark;
using engine::console::kFullMark;
using engine::console::Node;
using engine::reflection::BindingFlags;
using engine::reflection::Method;
using engine::reflection::Object;
using engine::reflection::ObjectOf;
using engine::reflection::Type;
using Extensions::IntrospectionExtensions;

// A list is shown through its own public `GetString` method, and as empty text if it has none;
// other results are formatted directly. `result` is held here by value, so the address passed to
// the call stays valid while it runs.
std::string ResultText(const Type& type, std::any result) {
  if (!IntrospectionExtensions::IsList(&type)) return type.Format(result);
  const Method* getString = Named(type.Methods(engine::reflection::kPublicInstance), "GetString");
  return getString ? getString->result->Format(getString->call({type.addressIn(result), &type}))
                   : std::string();
}

void Invoke(Node& button, const Method& method, engine::Ref<engine::Component> component) {
  // The marks are stripped from the button itself as well, so its label stays plain after the
  // first press and the log shows the same words.
  const std::string label = button.label = Replaced(Replaced(button.label, kFaintMark, ""), kFullMark, "");
  const bool isStatic = Includes(method.binding, BindingFlags::Static);
  // An instance method needs a living component, and a press after its end does nothing. Static
  // methods go on without one.
  if (!isStatic && !component) return;

  std::any result = method.call(isStatic ? Object() : ObjectOf(*component));
  // A void method has been called by now; there is just nothing to log.
  if (method.result->kind == Type::Kind::Void) return;
  // The tab after each line break keeps a result of several lines indented under its heading.
  engine::Log::Info("Invoking: {}\n\t{}", label,
                    Replaced(ResultText(*method.result, std::move(result)), "\n", "\n\t"));
}

// The kinds that can be edited as typed text or a tick. For others the answer is empty, and
// `DisplayField` shows the field as text only.
std::optional<Node::Kind> InputFor(const Type& type) {
  switch (type.kind) {
    case Type::Kind::Int:
    case Type::Kind::UInt:
    case Type::Kind::Float:
    case Type::Kind::Double:
      return Node::Kind::NumberInput;
    case Type::Kind::Bool:
      return Node::Kind::Checkbox;
    case Type::Kind::Text:
      return Node::Kind::TextInput;
    default:
      return std::nullopt;
  }
}

}  // namespace

void VelkorGameObjectDetailViewBuilder::AnalyzeGameObject() {
  // The records are built anew, so a second analysis does not add to those of the first.
  _components.clear();
  for (const auto& owned : _gameObject->components()) {
    engine::Component& component = *owned;
    ComponentRecord record{engine::ShortTypeName(typeid(component)), component};
    // Goes from the component's own type up through its bases until a stop type. `RebuildView`
    // relies on the own type being first.
    for (const Type* type = ObjectOf(component).type; type && !IsStopType(*type); type = type->base)
      record.types.push_back(AnalyzeType(*type, component));
    _components.push_back(std::move(record));
  }
}

void VelkorGameObjectDetailViewBuilder::RebuildView() {
  // Only the first build switches base classes off. Later ones keep the setting, which the
  // checkbox below would otherwise lose on a rebuild.
  if (!std::exchange(alreadyInit, true)) _showBaseClasses = false;
  root().children.clear();
  root()
      .AddCategory("Settings")
      .AddInput(
          Node::Kind::Checkbox, "Show base classes", [this] { return _showBaseClasses ? "True" : "False"; },
          [this](const std::string& state) { SetShowBaseClasses(state == "True"); });

  for (const ComponentRecord& record : _components) {
    Node& category = root().AddCategory(record.name);
    for (const TypeRecord& type : record.types) {
      DisplayType(category, record.component, type);
      // The first record is the component's own type, so stopping after it leaves out the bases.
      if (!_showBaseClasses) break;
    }
    category.CollapseChildren();
  }
}

void VelkorGameObjectDetailViewBuilder::DisplayType(Node& parent, Target component,
                                                    const TypeRecord& record) {
  const std::string& name = record.type->name;
  Node& variables = parent.AddCategory(name + " Variables");
  const std::string heading = "<size=110%>" + name + "<size=85%>\n";
  // The colour is asked for with the whole heading, size marks included, and not with the bare
  // name.
  variables.AddText(heading, engine::console::UniqueColor(heading));
  for (const FieldRecord& field : record.fields) DisplayField(variables, component, field);
  DisplayMethods(parent.AddCategory(name + " Methods"), component, *record.type);
}

void VelkorGameObjectDetailViewBuilder::DisplayField(Node& parent, Target component,
                                                     const FieldRecord& field) {
  if (const auto input = InputFor(*field.type)) {
    // Captures copies, because the callback outlives this call and the records are cleared by the
    // next analysis.
    parent.AddInput(*input, field.name, field.text, [component, field](const std::string& text) {
      const std::any value = field.type->Parse(text);
      // Text that does not parse gives no value, and the field then keeps the one it had.
      if (component && value.has_value())
        IntrospectionExtensions::SetFieldValue(ObjectOf(*component), field.name, value);
    });
  } else {
    // Passed as a function and not as finished text, so the value is read when the text is asked
    // for.
    parent.AddText([field] {
      return fmt::format("{}{}{} {} = {}\n\n", kFaintMark, field.type->fullName, kFullMark, field.name,
                         field.text());
    });
  }
}

void VelkorGameObjectDetailViewBuilder::DisplayMethods(Node& parent, Target o, const Type& t) {
  if (!o) return;
  using enum BindingFlags;
  // `DeclaredOnly` keeps inherited methods out; they would otherwise appear again under each
  // derived type when base classes are shown.
  DisplayMethods(parent.AddCategory("Public Methods"), o, t, "public ", Public | Instance | DeclaredOnly);
  DisplayMethods(parent.AddCategory("Non-Public Methods"), o, t, "", NonPublic | Instance | DeclaredOnly);
  DisplayMethods(parent.AddCategory("Public Static Methods"), o, t, "public static ",
                 Public | Static | DeclaredOnly);
  DisplayMethods(parent.AddCategory("Non-Public Static Methods"), o, t, "static ",
                 NonPublic | Static | DeclaredOnly);
}

void VelkorGameObjectDetailViewBuilder::DisplayMethods(Node& parent, Target o, const Type& t,
                                                       const std::string& prefix, BindingFlags flags) {
  std::vector<const Method*> methods = t.Methods(flags);
  std::ranges::sort(methods, {}, &Method::name);
  for (const Method* method : methods) {
    // The label reads like "public static Int32 Count()", with the marks around the prefix. The
    // callback keeps a bare pointer to the method, so the type's descriptions have to outlive the
    // button.
    parent.AddButton(fmt::format("{}{}{}{} {}()", kFaintMark, prefix, kFullMark, GetTypeName(*method->result),
                                 method->name),
                     [method, o](Node& button) { Invoke(button, *method, o); });
  }
}

}  // namespace Velkor::Tools::Inspector
