/*
 * Shows a choice in a caption and, when clicked, builds a temporary canvas with a clear catcher
 * behind a scrolling list of rows. A row's click closes the list and sends its index through
 * SetValue, which updates the caption and raises the event; a click on the catcher only closes it.
 */
#include "engine/ui/drop_down.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {
namespace {

constexpr int kOverEverything = 1000;
constexpr int kMostRowsShown = 6;
constexpr float kTextMargin = 12;
constexpr Color kChosenRow = kWhite.WithAlpha(.15f);

}  // namespace

void DropDown::SetOptions(std::vector<std::string> options) {
  CloseList();
  _options = std::move(options);
  // Set directly and not through SetValue, so replacing the options raises no `OnChanged`.
  _value = 0;
  ShowCaption();
}

void DropDown::SetValue(int index) {
  // With no options the upper bound is -1, which the outer max brings back to 0.
  index = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
  if (index == _value) return;
  _value = index;
  ShowCaption();
  OnChanged.Invoke(index);
}

void DropDown::OnClicked() {
  if (!_options.empty()) _list = object().Instantiate({"List", Callback(this, &DropDown::BuildList)});
}

void DropDown::BuildList(SceneObject& root) {
  root.Add<Canvas>(kOverEverything);
  SceneObject& outside = root.AddChild("Outside");
  outside.Add<Image>(kClear).widget().SetBleeding(true);
  outside.Add<Button>().OnClick.Add(this, &DropDown::CloseList);

  const Rect field = widget().windowRect();
  // The field is measured in window pixels; dividing by the scale gives canvas units.
  const Vec2 row = field.size() / Canvas::scale();
  const int count = static_cast<int>(_options.size());
  const Vec2 size = row * Vec2(1, std::min(count, kMostRowsShown));
  // The centres lie half a row plus half a list apart: 140 for rows of 40 and a list of 240. Where
  // that would pass the column's bottom, adding 280 puts the list 140 above instead.
  const Vec2 below = Canvas::toWindow().Undo(field.centre()) - Vec2(0, row.y + size.y) / 2.f;
  const bool fitsBelow = below.y - size.y / 2 >= Canvas::column().y;

  SceneObject& view = root.AddChild("View");
  view.Add<Image>(_listColor)
      .widget()
      .Pin(kCentre, fitsBelow ? below : below + Vec2(0, row.y + size.y), size);
  view.Add<Clipper>();
  SceneObject& rows = view.AddChild("Rows");
  view.Add<ScrollView>()._content = Widget::Of(rows).Pin(kTop, {}, row * Vec2(1, count));

  for (int index = 0; index < count; ++index) {
    SceneObject& option = rows.AddChild(_options[index]);
    option.Add<Image>(index == _value ? kChosenRow : kClear).widget().Pin(kTop, row * Vec2(0, -index), row);
    option.Add<Button>().OnClick.Add(this, &DropDown::Choose, index);
    option.AddChild("Text")
        .Add<Label>(_options[index], _caption->style(), _caption->color())
        .widget()
        .Fill({kTextMargin, 0});
  }
}

void DropDown::Choose(int index) {
  CloseList();
  SetValue(index);
}

void DropDown::CloseList() {
  if (_list) _list->Destroy();
}

void DropDown::ShowCaption() {
  if (_caption) _caption->SetText(_options.empty() ? "" : _options[_value]);
}

}  // namespace engine::ui
