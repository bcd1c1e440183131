/*
 * Edits UTF-8 text around a caret that counts bytes but steps over whole characters. OnClicked
 * makes this the event system's edited field, ReadKeys applies typed text and then the editing
 * keys, and both end by refreshing the label through Show, as do SetText and StopEditing.
 */
#include "engine/ui/input_field.h"

#include "engine/core/utf8.h"
#include "engine/host/input.h"
#include "engine/ui/event_system.h"

namespace engine::ui {
namespace {

std::size_t CharacterBefore(const std::string& text, std::size_t at) {
  // Steps back until a byte that begins a character: from the end of a two-byte "é", 2 goes to 1
  // and then 0. At 0 it stays.
  while (at > 0 && ContinuesCharacter(text[--at])) {
  }
  return at;
}

std::size_t CharacterAfter(const std::string& text, std::size_t at) {
  // After the last character `at` equals the size, where a std::string yields a null character,
  // and that ends the loop.
  while (at < text.size() && ContinuesCharacter(text[++at])) {
  }
  return at;
}

}  // namespace

void InputField::SetText(std::string text) {
  const bool changed = text != _text;
  _text = std::move(text);
  _caret = _text.size();
  Show();
  if (changed) OnChanged.Invoke(_text);
}

void InputField::OnClicked() {
  EventSystem::Current()._editing = this;
  _editing = true;
  _caret = _text.size();
  Show();
}

void InputField::ReadKeys() {
  const std::string before = _text;
  _text.insert(_caret, Input::typedText());
  _caret += Input::typedText().size();

  if (Input::KeyPressed(Key::Backspace)) {
    // The exchange leaves the old caret in `end`, so the two enclose the character to erase. At
    // the start they are equal and nothing goes.
    const std::size_t end = std::exchange(_caret, CharacterBefore(_text, _caret));
    _text.erase(_caret, end - _caret);
  }
  if (Input::KeyPressed(Key::Delete)) _text.erase(_caret, CharacterAfter(_text, _caret) - _caret);
  if (Input::KeyPressed(Key::Left)) _caret = CharacterBefore(_text, _caret);
  if (Input::KeyPressed(Key::Right)) _caret = CharacterAfter(_text, _caret);
  if (Input::KeyPressed(Key::Home)) _caret = 0;
  if (Input::KeyPressed(Key::End)) _caret = _text.size();

  const bool submitted = Input::KeyPressed(Key::Enter);
  if (submitted || Input::KeyPressed(Key::Escape)) _editing = false;
  Input::SwallowKeys();
  Show();
  // Handlers run last, when the field is consistent and no longer editing after Enter. One that
  // calls SetText here also alters what OnSubmitted receives.
  if (_text != before) OnChanged.Invoke(_text);
  if (submitted) OnSubmitted.Invoke(_text);
}

void InputField::StopEditing() {
  _editing = false;
  Show();
}

void InputField::Show() {
  if (_placeholder) _placeholder->SetActive(_text.empty() && !_editing);
  if (!_label) return;
  _label->SetReadsMarks(false);
  // The caret bar goes into a copy, so it never becomes part of the text.
  _label->SetText(_editing ? std::string(_text).insert(_caret, "|") : _text);
}

}  // namespace engine::ui
