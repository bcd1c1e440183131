/*
 * Gathers what a view of one scene object shows, and leaves the layout to a subclass. When shown,
 * it analyses the object first and then rebuilds the rows from the records. It goes back from the
 * page once the object has gone.
 */
#include "engine/console/object_detail_view.h"

#include "engine/console/console.h"
#include "engine/reflection/registry.h"
#include "engine/scene/behaviour.h"

namespace engine::console {

using reflection::BindingFlags;
using reflection::TypeOf;

void ObjectDetailView::SetGameObject(SceneObject& object) { _gameObject = object; }

std::string ObjectDetailView::title() const { return _gameObject ? _gameObject->name() : std::string(); }

void ObjectDetailView::OnShown() {
  if (!_gameObject) return;
  AnalyzeGameObject();
  RebuildView();
}

void ObjectDetailView::Update() {
  if (!_gameObject) console().Back();
}

ObjectDetailView::TypeRecord ObjectDetailView::AnalyzeType(const reflection::Type& type,
                                                           Component& component) {
  TypeRecord record{&type};
  for (const auto* field : type.Fields(reflection::kPublicInstance | BindingFlags::DeclaredOnly)) {
    // Runs long after this call, so it holds a `Ref` and tests it: the component may have been
    // destroyed by then.
    const auto text = [field, owner = Ref(component)] {
      return owner ? field->type->Format(field->get(reflection::ObjectOf(*owner))) : std::string();
    };
    record.fields.push_back({field->name, field->type, text});
  }
  return record;
}

bool ObjectDetailView::IsStopType(const reflection::Type& type) {
  return &type == &TypeOf<Behaviour>() || &type == &TypeOf<Component>();
}

void ObjectDetailView::SetShowBaseClasses(bool shown) {
  // Lays out the records at hand again; the components are not analysed anew.
  _showBaseClasses = shown;
  RebuildView();
}

}  // namespace engine::console
