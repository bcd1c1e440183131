#pragma once

#include <vector>

#include "engine/console/view.h"
#include "engine/reflection/type.h"
#include "engine/scene/component.h"

namespace engine::console {

/// The base of a view of one scene object: what it has learnt of the components, for a subclass to lay out.
class ObjectDetailView : public View {
 public:
  void SetGameObject(SceneObject& object);
  std::string title() const override;

 protected:
  struct FieldRecord {
    std::string name;
    const reflection::Type* type;
    /// The current value; empty once the component has gone.
    Node::Reader text;
  };
  struct TypeRecord {
    const reflection::Type* type;
    std::vector<FieldRecord> fields;
  };
  struct ComponentRecord {
    std::string name;
    Ref<Component> component;
    std::vector<TypeRecord> types;
  };

  /// Fills `_components`. The object is alive.
  virtual void AnalyzeGameObject() = 0;
  virtual void RebuildView() = 0;

  /// With the public fields that `type` itself declares.
  static TypeRecord AnalyzeType(const reflection::Type& type, Component& component);
  /// Whether it is one of the engine's bases, which tell nothing of a component.
  static bool IsStopType(const reflection::Type& type);
  void SetShowBaseClasses(bool shown);

  Ref<SceneObject> _gameObject;
  std::vector<ComponentRecord> _components;
  bool _showBaseClasses = true;

 private:
  void OnShown() override;
  void Update() override;
};

}  // namespace engine::console
