#include "sdk/core/language/localized_text_behaviour.h"

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/world_text.h"
#include "sdk/core/language/localized_translate.h"

namespace Velkor::Services::DevTools::Language {
namespace {

std::string InCase(std::string_view text, TEXTCASE_TYPE type) {
  if (type == TEXTCASE_TYPE::ORIGINAL_CASE) return std::string(text);
  return type == TEXTCASE_TYPE::UPPER_CASE ? engine::ToUpper(text) : engine::ToLower(text);
}

}  // namespace

void LocalizedTextBehaviour::OnFirstFrame() {
  using engine::ui::Label;
  using engine::ui::WorldText;
  if (auto* label = object().Get<Label>()) {
    _show = engine::Callback(label, &Label::SetText);
  } else if (auto* worldText = object().Get<WorldText>()) {
    if (!TextMeshSortingLayer.empty()) worldText->SetSortingLayer(TextMeshSortingLayer);
    _show = engine::Callback(worldText, &WorldText::SetText);
  } else {
    throw std::logic_error("LocalizedText need a Text or TextMesh component !");
  }
  SetEndedValue(DefaultValue);
}

void LocalizedTextBehaviour::SetEndedValue(std::string value) {
  _endedValue = std::move(value);
  UpdateText();
}

void LocalizedTextBehaviour::UpdateText() {
  if (!_show || !LocalizedTranslate::IsInitialized()) return;
  std::string text = LocalizedTranslate::GetLocalized(LocalizedKey);
  if (UsesEndedValue) text = engine::Replaced(std::move(text), "{0}", _endedValue);
  _show(InCase(text, CaseType));
}

}  // namespace Velkor::Services::DevTools::Language
