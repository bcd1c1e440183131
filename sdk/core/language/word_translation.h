#pragma once

#include <string>

#include "sdk/core/names.h"

namespace Velkor::Services::DevTools::Language {

/// One word, by language code.
class WordTranslation final : public JSONBasedClass {
 public:
  WordTranslation() = default;
  explicit WordTranslation(const JSONObject& json) { Init(json); }

  /// Falls back on "en", and throws when that is missing too.
  const std::string& TryGetTranslation(std::string_view code) const {
    return translations.at(translations.contains(code) ? code : "en");
  }

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  /// Throws: words are only ever read.
  JSONObject ToJSON() const override;
  std::string ToString() const override;

 private:
  foundation::OrderedMap<std::string> translations;
};

}  // namespace Velkor::Services::DevTools::Language
