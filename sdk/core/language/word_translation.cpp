#include "sdk/core/language/word_translation.h"

namespace Velkor::Services::DevTools::Language {

void WordTranslation::Init(const JSONObject& json) {
  translations.clear();
  for (const auto& [code, text] : json) translations.Set(code, text.ToText());
}

JSONObject WordTranslation::ToJSON() const { throw std::logic_error("Writing a word is not implemented"); }

std::string WordTranslation::ToString() const {
  std::string all;
  for (const auto& [code, text] : translations) all += "{" + code + ", " + text + "} ";
  return all;
}

}  // namespace Velkor::Services::DevTools::Language
