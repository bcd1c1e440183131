#pragma once

#include "engine/console/view.h"

namespace engine::console {

/// Finds scene objects, active or not, by a part of their name or of a component's class name. Those nearest
/// to a scene's root come first.
class ObjectSearchView : public View {
 public:
  static constexpr int kMostResults = 80;

  std::string title() const override { return "Scene objects"; }

 protected:
  /// The node's data is the chosen object, which may have gone since. This one only searches again.
  virtual void OnSelectGameObject(Node& /*node*/) { Search(); }

 private:
  void OnShown() override;
  void Search();

  std::string _filter;
  Node* _results = nullptr;
};

}  // namespace engine::console
