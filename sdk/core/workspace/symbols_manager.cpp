/*
 * Keeps two sets of build symbols and writes them to the cache and to a data file. `Get` builds a
 * manager from whichever of these answers first, and the bulk and slot operations save after their
 * change. Changing a single independent symbol does not save, so a caller can make several such
 * changes and then call `Save` once.
 */
#include "sdk/core/workspace/symbols_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/cache/data_cache.h"
#include "foundation/net/streaming_assets.h"

namespace Velkor::Services::DevTools {
namespace {

using Tools::Scenix::StreamingAssets;

// Gives each symbol the same switch. The whole map is built before a caller applies it, so a
// repeated name throws while the manager is still untouched.
foundation::OrderedMap<bool> AllSetTo(const std::vector<std::string>& symbols, bool isActive) {
  foundation::OrderedMap<bool> switches;
  for (const std::string& symbol : symbols) {
    if (switches.contains(symbol)) throw std::invalid_argument("The symbol " + symbol + " is given twice");
    switches.Set(symbol, isActive);
  }
  return switches;
}

}  // namespace

Promise<std::shared_ptr<SymbolsManager>> SymbolsManager::Get() {
  const JSONObject cached = DataCache::GetJSONObject(CACHE_KEY);
  // A failed file read becomes an empty object. Building the manager then runs `Init`, which
  // saves, so even a plain `Get` writes the cache and the file.
  return (cached ? Promise<JSONObject>::Resolved(cached) : StreamingAssets::GetObject(FILE_PATH))
      .Catch([](const engine::Error&) { return JSONObject(); })
      .Then([](const JSONObject& json) { return std::make_shared<SymbolsManager>(json); });
}

void SymbolsManager::Init(const JSONObject& json) {
  // A member that is missing or of another kind leaves its present symbols alone; a valid one
  // replaces them all.
  if (const JSONNode independent = json["independentSymbols"]; independent.IsArray()) {
    independentSymbols = independent.ToTexts();
  }
  if (const JSONNode dependent = json["dependentSymbols"]; dependent.IsObject()) {
    dependentSymbols.clear();
    for (const auto& [key, symbol] : dependent.AsObject()) dependentSymbols.Set(key, symbol.ToText());
  }
  Save();
}

JSONObject SymbolsManager::ToJSON() const {
  const JSONObject dependent;
  for (const auto& [key, symbol] : dependentSymbols) dependent.Add(key, symbol);
  return {{"independentSymbols", JSONArray::Of(independentSymbols)}, {"dependentSymbols", dependent}};
}

void SymbolsManager::Save() const {
  DataCache::Keep(CACHE_KEY, ToJSON());
  StreamingAssets::SaveObject(FILE_PATH, ToJSON());
}

std::string SymbolsManager::SymbolLine() const {
  // A copy, since the slots' symbols are appended to it. Independent symbols come first, and a
  // symbol that is in both sets appears twice.
  std::vector<std::string> symbols = independentSymbols;
  for (const auto& [key, symbol] : dependentSymbols) symbols.push_back(symbol);
  return fmt::format("{}", fmt::join(symbols, ";"));
}

void SymbolsManager::AffectIndependentSymbol(const std::string& symbol, bool isActive) {
  if (!isActive) {
    // Takes out every occurrence, as `Init` accepts a list with repeats.
    std::erase(independentSymbols, symbol);
  } else if (!ContainsIndependentSymbol(symbol)) {
    independentSymbols.push_back(symbol);
  }
}

bool SymbolsManager::ContainsIndependentSymbol(const std::string& symbol) const {
  return std::ranges::count(independentSymbols, symbol) > 0;
}

void SymbolsManager::AddIndependentSymbols(const std::vector<std::string>& symbols) {
  AffectIndependentSymbols(AllSetTo(symbols, true));
}

void SymbolsManager::RemoveIndependentSymbols(const std::vector<std::string>& symbols) {
  AffectIndependentSymbols(AllSetTo(symbols, false));
}

void SymbolsManager::AffectIndependentSymbols(const foundation::OrderedMap<bool>& symbols) {
  for (const auto& [symbol, isActive] : symbols) AffectIndependentSymbol(symbol, isActive);
  // Once, after the whole batch.
  Save();
}

void SymbolsManager::SetDependentSymbol(const std::string& key, const std::string& symbol) {
  // An empty symbol would otherwise leave an empty entry in `SymbolLine`.
  if (symbol.empty()) return RemoveDependentSymbol(key);
  dependentSymbols.Set(key, symbol);
  Save();
}

void SymbolsManager::RemoveDependentSymbol(const std::string& key) {
  dependentSymbols.erase(key);
  Save();
}

std::string SymbolsManager::GetDependentSymbol(const std::string& key) const {
  return dependentSymbols.contains(key) ? dependentSymbols.at(key) : std::string();
}

}  // namespace Velkor::Services::DevTools
