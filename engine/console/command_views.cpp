/*
 * Builds the console's pages out of nodes, from the registered commands and what reflection tells
 * of their fields. The list page nests buttons by path; choosing one either runs the command or
 * pushes a page with an input for each variable. Both pages are rebuilt whenever they are shown,
 * so they follow the current commands and values.
 */
#include "engine/console/command_views.h"

#include <algorithm>

#include "engine/console/console.h"
#include "engine/reflection/registry.h"

namespace engine::console {
namespace {

using reflection::kPublicInstance;
using reflection::ObjectOf;
using reflection::Type;
using reflection::Variable;

std::vector<const Variable*> VariablesOf(Command& command) {
  return ObjectOf(command).type->Fields(kPublicInstance);
}

// Reuses a category of that name, so commands that share a prefix land in one group.
Node& Group(Node& parent, std::string_view name) {
  const auto found = std::ranges::find_if(parent.children, [&](const Node& node) {
    return node.kind == Node::Kind::Category && node.label == name;
  });
  return found != parent.children.end() ? *found : parent.AddCategory(std::string(name));
}

Node::Kind InputFor(const Variable& variable) {
  const Type& type = *variable.type;
  // A list of choices comes before the type, so even a number with choices gets a drop-down.
  if (!variable.choices.empty() || !type.enumerators.empty()) return Node::Kind::DropDown;
  if (type.kind == Type::Kind::Bool) return Node::Kind::Checkbox;
  return type.IsNumber() ? Node::Kind::NumberInput : Node::Kind::TextInput;
}

std::vector<std::string> OptionsFor(reflection::Object command, const Variable& variable) {
  // `choices` names a public method of the command, called afresh each time the page is built;
  // when none matches, the type's enumerators serve.
  const auto* lister = reflection::Named(command.type->Methods(kPublicInstance), variable.choices);
  return lister ? reflection::Unbox<std::vector<std::string>>(lister->call(command))
                : variable.type->enumerators;
}

void AddVariable(Node& parent, Command& command, const Variable& variable) {
  const auto read = [&] { return variable.type->Format(variable.get(ObjectOf(command))); };
  const auto write = [&](const std::string& text) {
    const std::any value = variable.type->Parse(text);
    // Text that does not parse leaves the variable as it was, and the command is not told.
    if (!value.has_value()) return;
    variable.set(ObjectOf(command), value);
    command.OnValueChanged(variable.name);
  };
  parent.AddInput(InputFor(variable), variable.name, read, write).options =
      OptionsFor(ObjectOf(command), variable);
}

}  // namespace

void CommandListView::OnShown() {
  root().children.clear();
  for (const auto& command : console().commands()) {
    Node* group = &root();
    std::string_view path = command->path();
    // Each turn goes one category deeper: "A/B/C" puts a button "C" in "B" inside "A", and a path
    // without a slash stays at the root.
    for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
      group = &Group(*group, path.substr(0, slash));
      path.remove_prefix(slash + 1);
    }
    group->AddButton(std::string(path), [this, chosen = command.get()](Node&) { Choose(*chosen); });
  }
}

void CommandListView::Choose(Command& command) {
  if (VariablesOf(command).empty()) return console().Run(command);
  console().Push(std::make_shared<CommandView>(command));
}

void CommandView::OnShown() {
  // Comes before the fields are listed, so the command can still change what the page shows.
  _command.OnVariablesLoaded();
  root().children.clear();
  for (const Variable* variable : VariablesOf(_command)) AddVariable(root(), _command, *variable);
  root().AddButton("Execute", [this](Node&) { console().Run(_command); });
}

}  // namespace engine::console
