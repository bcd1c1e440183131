/*
 * Keeps for each engine a chosen language and a table that leads from a key to its texts. The
 * choice is an index into Names(), and the same index picks the text within a table entry, so the
 * order of Names() ties the two together. Changing the choice raises a revision, by which a label
 * notices that its text is stale, and then invokes an event for those who listen.
 */
#include "engine/ui/language.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/storage/data_value.h"
#include "engine/storage/preferences.h"

namespace engine::ui {
namespace {

constexpr std::string_view kChoiceKey = "Language";

std::optional<std::size_t> IndexOf(std::string_view name) {
  // Comparing iterators from separate calls works because Names() returns the same static vector
  // each time.
  const auto found = std::ranges::find(Language::Names(), name);
  if (found == Language::Names().end()) return std::nullopt;
  return found - Language::Names().begin();
}

struct Choice {
  // A stored name takes precedence over the device's. Whichever is taken, a name outside Names()
  // falls back to index 0, so a device set to "German" starts in English.
  std::size_t index =
      IndexOf(Preferences::GetText(kChoiceKey).value_or(CurrentHost().device().language)).value_or(0);
  // Starts at 1, which leaves 0 free to mean "not looked up yet" in a label.
  int revision = 1;
  Event<> changed;
};

struct Table {
  Table() {
    // A directory is listed in no set order. Sorting the names first makes the files load in the
    // same order each time, so a repeated key is reported against the same file.
    std::set<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(CurrentHost().assetsFolder() / "text")) {
      if (file.path().extension() == ".json") files.insert(file.path().filename());
    }
    for (const std::string& file : files) Read(DataValue::Load("text/" + file));
  }

  void Read(const DataValue& file) {
    for (const auto& [key, entry] : file.Members()) {
      // An existing key is left in place, and `added` is then false.
      const auto [place, added] = texts.try_emplace(key);
      if (!added) entry.Refuse("is in another file too");
      for (const std::string& language : Language::Names()) place->second.push_back(entry[language].AsText());
    }
  }

  /// In the order of the languages' names.
  std::map<std::string, std::vector<std::string>, std::less<>> texts;
};

/// What an argument brings with it is never taken for a placeholder.
std::string Fill(std::string_view pattern, std::span<const std::string> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const bool braced = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
    // One character is read as the index, so "{10}" is copied as it stands. A character below '0'
    // wraps round to a huge unsigned number and fails the range test, as does any index without an
    // argument.
    const auto index = braced ? static_cast<std::size_t>(pattern[1] - '0') : arguments.size();
    const bool placeholder = index < arguments.size();
    // With the argument "5", "{0} coins" first yields "5" and drops three characters, then copies
    // the rest one byte at a time.
    text += placeholder ? std::string_view(arguments[index]) : pattern.substr(0, 1);
    pattern.remove_prefix(placeholder ? 3 : 1);
  }
  return text;
}

}  // namespace

const std::vector<std::string>& Language::Names() {
  static const std::vector<std::string> kNames{"English", "French"};
  return kNames;
}

const std::string& Language::current() { return Names()[PerEngine<Choice>().index]; }

void Language::SetCurrent(std::string_view name) {
  auto& choice = PerEngine<Choice>();
  const auto index = IndexOf(name);
  if (!index || index == choice.index) return;
  // Index and revision change before the event, so a handler that reads a label's text already
  // gets the new language.
  choice.index = *index;
  ++choice.revision;
  Preferences::SetText(std::string(kChoiceKey), current());
  Preferences::Save();
  choice.changed.Invoke();
}

Event<>& Language::OnChanged() { return PerEngine<Choice>().changed; }
int Language::revision() { return PerEngine<Choice>().revision; }

bool Language::Has(std::string_view key) { return PerEngine<Table>().texts.contains(key); }

std::string Language::TextWith(std::string_view key, std::span<const std::string> arguments) {
  const auto& texts = PerEngine<Table>().texts;
  const auto found = texts.find(key);
  if (found != texts.end()) return Fill(found->second[PerEngine<Choice>().index], arguments);
  Log::Error("The language table has no text \"{}\"", key);
  return std::string(key);
}

}  // namespace engine::ui
