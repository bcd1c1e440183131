#pragma once

#include "engine/console/object_detail_view.h"

namespace Velkor::Tools::Inspector {

/// The inspector: every component of one object, with its fields to edit and its methods to call.
class VelkorGameObjectDetailViewBuilder final : public engine::console::ObjectDetailView {
 public:
  using Node = engine::console::Node;
  using Type = engine::reflection::Type;
  using Target = engine::Ref<engine::Component>;

  /// A category for each kind of method that `t` itself declares.
  static void DisplayMethods(Node& parent, Target o, const Type& t);
  /// A button for each, by name. Pressing one logs what the method returns.
  static void DisplayMethods(Node& parent, Target o, const Type& t, const std::string& prefix,
                             engine::reflection::BindingFlags flags);
  /// "String", "List<Int32>".
  static std::string GetTypeName(const Type& t) { return t.name; }

 private:
  void AnalyzeGameObject() override;
  void RebuildView() override;

  static void DisplayType(Node& parent, Target component, const TypeRecord& record);
  static void DisplayField(Node& parent, Target component, const FieldRecord& field);

  bool alreadyInit = false;
};

}  // namespace Velkor::Tools::Inspector
