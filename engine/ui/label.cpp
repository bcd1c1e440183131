/*
 * Shows text that is either set directly or looked up by key, and keeps two layouts of it: the
 * natural one for measuring and the fitted one for painting. Lookup and layout are both lazy:
 * text() refreshes a bound text when the language revision has moved on, and whatever alters text
 * or style drops both layouts, to be made again when next needed.
 */
#include "engine/ui/label.h"

#include "engine/ui/canvas.h"
#include "engine/ui/language.h"
#include "engine/ui/paint/lettering.h"

namespace engine::ui {

const std::string& Label::text() const {
  if (!_key.empty() && _languageRevision != Language::revision()) {
    _languageRevision = Language::revision();
    _text = Language::TextWith(_key, _arguments);
    ForgetLayout();
  }
  return _text;
}

void Label::SetText(std::string text) {
  // Before the comparison, so that the binding ends even if the new text equals the one shown.
  _key.clear();
  if (text == _text) return;
  _text = std::move(text);
  ForgetLayout();
}

void Label::Bind(std::string key, std::vector<std::string> arguments) {
  if (key == _key && arguments == _arguments) return;
  _key = std::move(key);
  _arguments = std::move(arguments);
  // No language revision is 0, so this forces the lookup below.
  _languageRevision = 0;
  // Looked up at once, so that a wrong key is reported even if the label is never seen.
  text();
}

void Label::SetStyle(const TextStyle& style) {
  _style = style;
  ForgetLayout();
}

void Label::SetReadsMarks(bool reads) {
  _readsMarks = reads;
  ForgetLayout();
}

void Label::ForgetLayout() const { _natural = _fitted = nullptr; }

Vec2 Label::PreferredSize() const {
  const std::string& shown = text();
  const Vec2 room(_style.wraps ? widget().size().x : 0, 0);
  // A layout holds for the room it was made for. A wrapping label that changes width is measured
  // anew.
  if (!_natural || _natural->room != room)
    _natural = std::make_shared<TextLayout>(TextLayout::Natural(shown, _style, _readsMarks, room));
  return _natural->size;
}

void Label::Paint(Painter& painter, const Rect& rect) const {
  // text() has to come first: it may replace _text and drop _fitted, both of which are used
  // directly below.
  if (text().empty() || color().a <= 0) return;
  if (!_fitted || _fitted->room != rect.size())
    _fitted = std::make_shared<TextLayout>(TextLayout::Fitted(_text, _style, _readsMarks, rect.size()));
  PaintLettering(painter, *_fitted, rect, _style, color(), Canvas::scale());
}

}  // namespace engine::ui
