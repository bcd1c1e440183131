/*
 * Fetches the maker's applications from the backend and splits them into this one and the others.
 * One reply fills both halves of a hub kept per engine. Each getter answers from its half, or
 * sends a request when that half is not there.
 */
#include "sdk/monetization/cross_promotion/global_app_manager.h"

#include <optional>

#include "engine/core/engine.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/core/request/request_handler.h"

namespace Velkor::Services::CrossPromotion {
namespace {

struct Hub {
  /// None until a call has succeeded.
  std::optional<GlobalAppManager::Records> apps;
  GlobalAppManager::Record thisApp;
};

Hub& TheHub() { return engine::PerEngine<Hub>(); }

void Split(const JSONObject& data) {
  const auto selected = ApplicationController::Application();
  GlobalAppManager::Records others;
  const JSONArray applications =
      data.Has("applications") ? data["applications"].AsArray() : JSONArray(nullptr);
  for (const JSONNode& element : applications) {
    // Built without a format, so `InitWithCheck` accepts it without reading its medias.
    auto record = std::make_shared<CrossPromotionModel>();
    if (!record->InitWithCheck(element.AsObject())) continue;
    // With no application selected, each accepted record counts as another one.
    if (selected && record->Slug == selected->Slug) {
      TheHub().thisApp = std::move(record);
    } else {
      others.push_back(std::move(record));
    }
  }
  // An empty list is an answer too, so `GetOtherApps` does not ask again after it.
  TheHub().apps = std::move(others);
}

}  // namespace

Promise<bool> GlobalAppManager::InitApps() {
  return RequestHandler::Post(ROUTE, {{"prefix", PREFIX}}, true).Then([](const APIResponse& reply) {
    Split(reply.Data ? reply.Data : JSONObject());
    return true;
  });
}

Promise<GlobalAppManager::Record> GlobalAppManager::GetThisApp(const std::string& /*prefix*/) {
  // An application that the backend does not list stays null here, so each call sends a new
  // request.
  if (TheHub().thisApp) return Promise<Record>::Resolved(TheHub().thisApp);
  return InitApps().Then([] { return TheHub().thisApp; });
}

Promise<GlobalAppManager::Records> GlobalAppManager::GetOtherApps(const std::string& /*prefix*/) {
  if (TheHub().apps) return Promise<Records>::Resolved(*TheHub().apps);
  // The list is there to dereference, since `InitApps` resolves only after `Split` has set it.
  return InitApps().Then([] { return *TheHub().apps; });
}

}  // namespace Velkor::Services::CrossPromotion
