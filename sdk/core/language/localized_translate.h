#pragma once

#include <string>

#include "sdk/core/language/word_translation.h"

namespace Velkor::Services::DevTools::Language {

/// The SDK's dictionary of words. In its JSON, an object of texts by language code is a word, and an object
/// of objects is a group, whose name and "_" go before the keys of the words directly in it.
class LocalizedTranslate {
 public:
  /// Makes the dictionary and reads the data file at `path` into it, unless it exists. Null when there is
  /// none and both arguments are empty. The route is not asked: `LoadBack` does that.
  static LocalizedTranslate* Init(const std::string& route = {}, const std::string& path = {});
  static bool IsInitialized();

  /// By default in the device's language. An unknown key answers itself. Throws when there is no dictionary,
  /// or the word has neither that language nor English.
  static std::string GetLocalized(const std::string& key, const std::string& language = {});

  /// Replaces the words by those at an address, or keeps them when that fails. False for no address.
  static Promise<bool> LoadBack(const std::string& route);
  /// Adds a data file's words. A failure is logged, and the words before it stay.
  static void LoadLocalFile(const std::string& path);
  /// Throws at a key that is taken, or a member that is neither word nor group.
  static void FillDictionary(const JSONObject& json, const std::string& upperKey = {});

 private:
  static LocalizedTranslate& Required();
  void Fill(const JSONObject& json, const std::string& upperKey);

  foundation::OrderedMap<WordTranslation> _translates;
};

}  // namespace Velkor::Services::DevTools::Language
