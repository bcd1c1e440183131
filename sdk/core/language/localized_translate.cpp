#include "sdk/core/language/localized_translate.h"

#include "engine/core/engine.h"
#include "foundation/core/hullan_log.h"
#include "foundation/net/streaming_assets.h"
#include "foundation/net/web_request.h"
#include "sdk/core/language/language_converter.h"
#include "sdk/core/request/api_response.h"
#include "sdk/core/workspace/workspace_settings.h"

namespace Velkor::Services::DevTools::Language {
namespace {

std::optional<LocalizedTranslate>& instance() {
  return engine::PerEngine<std::optional<LocalizedTranslate>>();
}

}  // namespace

LocalizedTranslate* LocalizedTranslate::Init(const std::string& route, const std::string& path) {
  if (!instance()) {
    if (route.empty() && path.empty()) return nullptr;
    instance().emplace();
    LoadLocalFile(path);
  }
  return &Required();
}

bool LocalizedTranslate::IsInitialized() { return instance().has_value(); }

LocalizedTranslate& LocalizedTranslate::Required() {
  auto& dictionary = instance();
  if (!dictionary) throw std::logic_error("LocalizedTranslate not initialized.");
  return *dictionary;
}

std::string LocalizedTranslate::GetLocalized(const std::string& key, const std::string& language) {
  const WordTranslation* word = Required()._translates.Find(key);
  if (!word) return key;
  return word->TryGetTranslation(language.empty() ? LanguageConverter::GetSystemLanguageFormated()
                                                  : language);
}

Promise<bool> LocalizedTranslate::LoadBack(const std::string& route) {
  if (route.empty()) return Promise<bool>::Resolved(false);
  return Tools::NET::WebRequest::PostRequest(route, nullptr, WorkspaceSettings::kDefaultTimeout)
      .Then([](const JSONNode& reply) {
        LocalizedTranslate fresh;
        fresh.Fill(APIResponse::RequireSuccess(reply).RequireData(), {});
        Required() = std::move(fresh);
        return true;
      });
}

void LocalizedTranslate::LoadLocalFile(const std::string& path) {
  Tools::Scenix::StreamingAssets::GetFile(path)
      .Then([](const std::string& text) {
        const JSONObject words = JSONNode::Parse(text).AsObject();
        if (!words) throw std::runtime_error("Invalid Content.");
        FillDictionary(words);
      })
      .Catch([](const engine::Error& error) { foundation::HullanLog::LogError(error); });
}

void LocalizedTranslate::FillDictionary(const JSONObject& json, const std::string& upperKey) {
  Required().Fill(json, upperKey);
}

void LocalizedTranslate::Fill(const JSONObject& json, const std::string& upperKey) {
  for (const auto& [name, member] : json) {
    const JSONObject content = member.AsObject();
    if (content.Count() == 0) throw std::invalid_argument("\"" + name + "\" is neither a word nor a group");
    if (content[0].IsObject()) {
      Fill(content, name);
      continue;
    }
    const std::string key = upperKey.empty() ? name : upperKey + "_" + name;
    if (_translates.contains(key)) throw std::invalid_argument("The word \"" + key + "\" is there twice");
    _translates.Set(key, WordTranslation(content));
  }
}

}  // namespace Velkor::Services::DevTools::Language
