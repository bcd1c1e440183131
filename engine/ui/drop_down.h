#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace engine::ui {

/// A choice among texts. A click opens their list over every canvas; each row is an object named by its text.
class DropDown final : public Control {
 public:
  Event<int> OnChanged;

  // Set by the scene.
  /// Shows the choice, and lends the list its style and colour.
  Ref<Label> _caption;
  Color _listColor = Color::Hex(0x303030);

  const std::vector<std::string>& options() const { return _options; }
  /// Chooses the first.
  void SetOptions(std::vector<std::string> options);
  int value() const { return _value; }
  /// Clamps it to the options, and raises `OnChanged` when it is a change.
  void SetValue(int index);

 private:
  void OnEnabled() override { ShowCaption(); }
  void OnDisabled() override { CloseList(); }
  void OnClicked() override;
  void BuildList(SceneObject& root);
  void Choose(int index);
  void CloseList();
  void ShowCaption();

  std::vector<std::string> _options;
  int _value = 0;
  Ref<SceneObject> _list;
};

}  // namespace engine::ui
