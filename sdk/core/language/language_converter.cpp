#include "sdk/core/language/language_converter.h"

#include <optional>

#include "engine/core/engine.h"
#include "engine/host/host.h"

namespace Velkor::Services::DevTools::Language {
namespace {

struct Tables {
  LanguageConverter::Table supportedLanguageByBack{{"French", "fr"}, {"English", "en"}};
  // "by", "iw" and "in" are not today's codes, but they are what word files are written with.
  LanguageConverter::Table supportedLanguageLocal{
      {"Afrikaans", "af"},  {"Arabic", "ar"},     {"Basque", "eu"},    {"Belarusian", "by"},
      {"Bulgarian", "bg"},  {"Catalan", "ca"},    {"Chinese", "zh"},   {"Czech", "cs"},
      {"Danish", "da"},     {"Dutch", "nl"},      {"English", "en"},   {"Estonian", "et"},
      {"Faroese", "fo"},    {"Finnish", "fi"},    {"French", "fr"},    {"German", "de"},
      {"Greek", "el"},      {"Hebrew", "iw"},     {"Hungarian", "hu"}, {"Icelandic", "is"},
      {"Indonesian", "in"}, {"Italian", "it"},    {"Japanese", "ja"},  {"Korean", "ko"},
      {"Latvian", "lv"},    {"Lithuanian", "lt"}, {"Norwegian", "no"}, {"Polish", "pl"},
      {"Portuguese", "pt"}, {"Romanian", "ro"},   {"Russian", "ru"},   {"Serbo-Croatian", "sh"},
      {"Slovak", "sk"},     {"Slovenian", "sl"},  {"Spanish", "es"},   {"Swedish", "sv"},
      {"Thai", "th"},       {"Turkish", "tr"},    {"Ukrainian", "uk"}, {"Unknown", "en"},
      {"Vietnamese", "vi"}};
};

std::optional<Tables>& BuiltTables() { return engine::PerEngine<std::optional<Tables>>(); }

}  // namespace

std::string LanguageConverter::GetFromDictionnary(bool local) {
  if (!BuiltTables()) Initialize();
  const Table& table = *GetDictionary(local);
  const auto found = table.find(SystemLanguage());
  return found != table.end() ? found->second : table.at("English");
}

const std::string& LanguageConverter::SystemLanguage() { return engine::CurrentHost().device().language; }

const LanguageConverter::Table* LanguageConverter::GetDictionary(bool local) {
  const auto& tables = BuiltTables();
  if (!tables) return nullptr;
  return local ? &tables->supportedLanguageLocal : &tables->supportedLanguageByBack;
}

void LanguageConverter::Initialize() { BuiltTables().emplace(); }

}  // namespace Velkor::Services::DevTools::Language
