#pragma once

#include <functional>
#include <map>
#include <string>

namespace Velkor::Services::DevTools::Language {

/// Turns the device's language into a two-letter code: the "local" table's for picking a translation, the
/// "back" table's for the backend, which knows fewer.
class LanguageConverter {
 public:
  /// From a language's English name to its code.
  using Table = std::map<std::string, std::string, std::less<>>;

  /// "en" for a language that the table lacks.
  static std::string GetFromDictionnary(bool local);
  static std::string GetSystemLanguageFormatedForBack() { return GetFromDictionnary(false); }
  static std::string GetSystemLanguageFormated() { return GetFromDictionnary(true); }
  static const std::string& SystemLanguage();

  /// Null until the tables are built.
  static const Table* GetDictionary(bool local);
  static void Initialize();
};

}  // namespace Velkor::Services::DevTools::Language
