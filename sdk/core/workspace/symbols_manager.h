#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/names.h"

namespace Velkor::Services::DevTools {

/// The symbols that a build is made with: independent ones, each on or off, and dependent ones, each the
/// present value of a named slot.
class SymbolsManager final : public JSONBasedClass {
 public:
  static constexpr const char* CACHE_KEY = "SYMBOLS";
  static constexpr const char* FILE_PATH = "symbols.json";

  SymbolsManager() = default;
  explicit SymbolsManager(const JSONObject& json) { Init(json); }

  /// From the cache, else the data file, else empty. Never rejected.
  static Promise<std::shared_ptr<SymbolsManager>> Get();

  using JSONBasedClass::Init;
  /// Saves too.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  void Save() const;
  /// "A;B;DK_STAGE", for the tools that make the build.
  std::string SymbolLine() const;

  // These three leave the saving to the caller.
  void AddIndependentSymbol(const std::string& symbol) { AffectIndependentSymbol(symbol, true); }
  void RemoveIndependentSymbol(const std::string& symbol) { AffectIndependentSymbol(symbol, false); }
  void AffectIndependentSymbol(const std::string& symbol, bool isActive);
  bool ContainsIndependentSymbol(const std::string& symbol) const;

  /// Both throw, changing nothing, for a name that is given twice.
  void AddIndependentSymbols(const std::vector<std::string>& symbols);
  void RemoveIndependentSymbols(const std::vector<std::string>& symbols);
  void AffectIndependentSymbols(const foundation::OrderedMap<bool>& symbols);

  /// An empty symbol removes the slot.
  void SetDependentSymbol(const std::string& key, const std::string& symbol);
  void RemoveDependentSymbol(const std::string& key);
  std::string GetDependentSymbol(const std::string& key) const;

 private:
  std::vector<std::string> independentSymbols;
  foundation::OrderedMap<std::string> dependentSymbols;
};

}  // namespace Velkor::Services::DevTools
