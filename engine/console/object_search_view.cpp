/*
 * Lists the scene objects that match a typed filter, as buttons under a search field. Showing the
 * page builds the field and a category for the results, then searches. Later searches refill the
 * category alone, so the field stays in place.
 */
#include "engine/console/object_search_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

namespace engine::console {
namespace {

// Case does not count, and an empty filter is found in any name, so it matches every object.
bool Matches(const SceneObject& object, std::string_view filter) {
  const auto within = [wanted = ToLower(filter)](const std::string& text) {
    return ToLower(text).find(wanted) != std::string::npos;
  };
  const auto ofClass = [&](const Component& component) { return within(ShortTypeName(typeid(component))); };
  return within(object.name()) ||
         std::ranges::any_of(object.components(), [&](const auto& component) { return ofClass(*component); });
}

std::vector<Ref<SceneObject>> FindObjects(std::string_view filter) {
  std::vector<Ref<SceneObject>> objects = Scenes::Roots();
  // The list is its own queue: children go to the end while the index moves on. An index survives
  // the growth, where an iterator might not.
  for (std::size_t next = 0; next < objects.size(); ++next)
    std::ranges::copy(objects[next]->Children(), std::back_inserter(objects));
  // Roots are dropped too, as LabelOf needs a parent to name.
  std::erase_if(
      objects, [&](const auto& object) { return !object || !object->parent() || !Matches(*object, filter); });
  return objects;
}

std::string LabelOf(const SceneObject& object) {
  return fmt::format("{}{} in {}{}", object.name(), kFaintMark, object.parent()->name(),
                     object.activeInHierarchy() ? "" : ", inactive");
}

}  // namespace

void ObjectSearchView::OnShown() {
  root().children.clear();
  const auto submit = [this](const std::string& text) {
    _filter = text;
    Search();
  };
  root().AddInput(Node::Kind::TextInput, "Search", [this] { return _filter; }, submit);
  _results = &root().AddCategory("");
  Search();
}

void ObjectSearchView::Search() {
  auto found = FindObjects(_filter);
  // Counted before the cut: 200 matches read "200 found, the first 80 shown".
  _results->label = fmt::format("{} found", found.size());
  if (found.size() > kMostResults) {
    _results->label += fmt::format(", the first {} shown", kMostResults);
    found.resize(kMostResults);
  }
  // This may destroy the button whose press led here; Press runs the action from a copy.
  _results->children.clear();
  for (const auto& object : found)
    _results->AddButton(LabelOf(*object), [this](Node& node) { OnSelectGameObject(node); }).data = object;
}

}  // namespace engine::console
