/*
 * Loads the developer's settings, applies changes to them and derives the backend address and the
 * build symbols. `Save` is the centre: it updates the fields at once, then waits for the
 * `SymbolsManager` before it touches the symbols, the cache and the file. `Get` prefers the cache,
 * and passes what it reads from the file through `Save` so that the cache is filled.
 */
#include "sdk/core/workspace/workspace_settings.h"

#include "foundation/cache/data_cache.h"
#include "foundation/net/streaming_assets.h"
#include "sdk/core/edition.h"
#include "sdk/core/workspace/symbols_manager.h"

namespace Velkor::Services::Nimbora {

using DevTools::SymbolsManager;
using Tools::Scenix::StreamingAssets;
using enum foundation::ENVIRONMENT;

Promise<std::shared_ptr<WorkspaceSettings>> WorkspaceSettings::Get() {
  if (auto cached = DataCache::GetOne<WorkspaceSettings>(CACHE_KEY)) {
    return Promise<std::shared_ptr<WorkspaceSettings>>::Resolved(std::move(cached));
  }
  return StreamingAssets::GetObject(FILE_PATH)
      .Catch([](const engine::Error&) { return JSONObject(); })
      .Then([](const JSONObject& json) {
        auto settings = std::make_shared<WorkspaceSettings>(json);
        // Not waited for: the caller gets the settings while the storing may still be under way.
        settings->Save().Done();
        return settings;
      });
}

WorkspaceSettings::ENVIRONMENT WorkspaceSettings::GetEnvironment() {
  return sdk::Edition::Current().environment();
}

void WorkspaceSettings::Init(const JSONObject& json) {
  for (ENVIRONMENT environment : {STAGE, PRODUCTION, LOCAL}) {
    // A name that matches none of the three leaves the environment as it was.
    if (json["environment"].ToText() == NameOf(environment)) Environment = environment;
  }
  if (json["localIP"]) LocalIP = json["localIP"].ToText();
  if (json["requestTimeout"]) RequestTimeout = json["requestTimeout"].ToInt();
  if (json["buildTeamName"]) BuildTeamName = json["buildTeamName"].ToText();
  // Takes the array form alone. The object form is left to `Save`, which hands it to
  // `SwitchCustomSymbols`.
  if (json["customSymbols"].IsArray()) CustomSymbols = json["customSymbols"].ToTexts();
}

JSONObject WorkspaceSettings::ToJSON() const {
  JSONObject json = {{"environment", NameOf(Environment)},
                     {"requestTimeout", RequestTimeout},
                     {"buildTeamName", BuildTeamName},
                     {"customSymbols", JSONArray::Of(CustomSymbols)}};
  json.Set("localIP", LocalIP);
  return json;
}

Promise<> WorkspaceSettings::Save(const JSONObject& json) {
  Init(json);
  // `self` keeps the settings alive until the symbols arrive. `shared_from_this` throws
  // `std::bad_weak_ptr` when no `std::shared_ptr` owns them.
  return SymbolsManager::Get().Then([self = shared_from_this(), switches = json["customSymbols"]](
                                        const std::shared_ptr<SymbolsManager>& symbols) {
    // One slot holds the environment's symbol, so the new one takes the place of the old.
    symbols->SetDependentSymbol("ENVIRONMENT", self->GetEnvironmentSymbol());
    if (switches.IsObject()) self->SwitchCustomSymbols(switches.AsObject(), *symbols);
    DataCache::CacheOne(CACHE_KEY, self, DataCache::kForever, TIME_UNIT::Milliseconds, true);
    StreamingAssets::SaveObject(FILE_PATH, self->ToJSON());
    // The switches above change independent symbols without saving them.
    symbols->Save();
  });
}

void WorkspaceSettings::SwitchCustomSymbols(const JSONObject& switches, SymbolsManager& symbols) {
  // Must run while `CustomSymbols` still has the old names. With A and B known and the switches
  // {B: false, C: true}, A and B are removed, C is added, and the names become B and C.
  for (const std::string& name : CustomSymbols) {
    if (!switches[name]) symbols.RemoveIndependentSymbol(name);
  }
  CustomSymbols = switches.Keys();
  for (const auto& [name, isOn] : switches) symbols.AffectIndependentSymbol(name, isOn.ToBool());
}

std::string WorkspaceSettings::GetEnvironmentSymbol() const {
  switch (Environment) {
    case STAGE:
      return "DK_STAGE";
    case PRODUCTION:
      return "DK_PRODUCTION";
    case LOCAL:
      return "DK_LOCAL";
  }
  // For a value outside the three; `SetDependentSymbol` takes the empty text as a removal of the
  // slot.
  return {};
}

std::string WorkspaceSettings::GetUrl(foundation::OptionalEnvironment environment) const {
  switch (environment.value_or(Environment)) {
    case STAGE:
      return sdk::Edition::Current().AddressOf("stageApiHost");
    case PRODUCTION:
      return sdk::Edition::Current().AddressOf("productionApiHost");
    case LOCAL:
      return "http://" + LocalIP + ":3000";
  }
  throw std::invalid_argument(
      "You have to specifie your environment in the Velkor Admin Editor Settings Window.");
}

}  // namespace Velkor::Services::Nimbora
