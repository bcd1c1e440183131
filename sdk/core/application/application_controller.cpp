/*
 * Keeps the selected application and finds it in a fixed order: the promise already held, the
 * cache, then the shipped file, after which an admin's request also asks the backend. Selecting,
 * updating and creating go through the backend and then replace the selection, while GetOne by
 * itself leaves it alone. Application() can be null until one of the sources has delivered, so
 * code that needs a record should wait for the promise.
 */
#include "sdk/core/application/application_controller.h"

#include "foundation/net/streaming_assets.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/core/release/build_team.h"
#include "sdk/core/request/request_handler.h"
#include "sdk/core/service_hooks.h"
#include "sdk/core/workspace/workspace_settings.h"

namespace Velkor::Services::Nimbora {
namespace {

using Record = ApplicationController::Record;
using Tools::Scenix::StreamingAssets;

constexpr const char* kNoSelection = "No application was selected";

// The promise may be set while the application is still null: that is a read under way, which
// later callers share.
struct Selection {
  Record application;
  std::optional<Promise<Record>> promise;
};

Selection& selection() { return engine::PerEngine<Selection>(); }

// Replaces both members together. A read still under way then no longer matches the held promise,
// and cannot overwrite this choice.
void Select(const Record& application) {
  selection() = {application, Promise<Record>::Resolved(application)};
}

std::string SlugIn(const JSONArray& records) { return records[0].AsObject()["slug"].ToText(); }

Promise<Record> ReadShippedRecord(bool isAdmin) {
  // Stored before the read starts, so that a second caller gets this promise and does not start
  // another read.
  const Promise<Record> read = selection().promise.emplace();
  // The application may be selected or deselected while the file is on its way, and that holds.
  const auto isCurrent = [read] { return selection().promise == read; };
  StreamingAssets::GetObject(ApplicationController::FILE_PATH)
      .Then([isAdmin, isCurrent](const JSONObject& json) {
        const auto shipped = std::make_shared<Application>(json);
        if (isCurrent()) selection().application = shipped;
        // For an admin the file supplies the slug, and the promise resolves with the record that
        // GetOne returns.
        return isAdmin ? ApplicationController::GetOne(shipped->Slug, true)
                       : Promise<Record>::Resolved(shipped);
      })
      .Then([read](const Record& application) { read.Resolve(application); },
            [read, isCurrent](const engine::Error&) {
              // Dropping the failed promise lets the next GetSelectedApplication search again.
              if (isCurrent()) selection().promise.reset();
              read.Reject(engine::Error(kNoSelection));
            });
  return read;
}

// Passes the application through unchanged, and loads nothing when the settings name no known
// team.
Promise<Record> WriteBuildLanes(const Record& application) {
  return WorkspaceSettings::Get().Then([application](const std::shared_ptr<WorkspaceSettings>& settings) {
    if (const BuildTeam* team = BuildTeam::FindBuildTeam(settings->BuildTeamName)) team->LoadApplication();
    return application;
  });
}

void StoreLocalCopies(const Record& application) {
  DataCache::CacheOne(ApplicationController::CACHE_KEY, application);
  // The cache gets the record itself, the file a copy without the keystore password.
  StreamingAssets::SaveObject(ApplicationController::FILE_PATH,
                              application->ToJSON().ShallowCopy({"keystorePass"}));
}

}  // namespace

Record ApplicationController::Application() { return selection().application; }

Promise<> ApplicationController::Init(bool isAdmin) {
  if (Application()) return Promise<>::Resolved();
  // Having no selection is no error at start, so the failure is swallowed; callers find out from
  // Application().
  return GetSelectedApplication(isAdmin).Catch([](const engine::Error&) {});
}

Promise<Record> ApplicationController::GetSelectedApplication(bool isAdmin) {
  if (selection().promise) return *selection().promise;
  selection().application = DataCache::GetOne<Nimbora::Application>(CACHE_KEY);
  if (!Application()) return ReadShippedRecord(isAdmin);
  return selection().promise.emplace(Promise<Record>::Resolved(Application()));
}

Promise<Record> ApplicationController::GetOne(const std::string& appSlug, bool isAdmin, bool forceReset) {
  return DataLoader::GetOne<Nimbora::Application>({
      .route = isAdmin ? "/admin/application/get" : "/application/get",
      .dataKey = "application",
      .parameters = {{"appSlug", appSlug}},
      .cacheKey = CACHE_KEY,
      .useAppSlug = false,
      .pathInStreamingAssets = FILE_PATH,
      .adminUse = isAdmin,
      .forceReset = forceReset,
      .accepts =
          [appSlug](const JSONArray& records) { return records.Count() > 0 && SlugIn(records) == appSlug; },
  });
}

Promise<Record> ApplicationController::SelectApplication(const std::string& appSlug) {
  return GetOne(appSlug, true).Then([](const Record& application) {
    // Selected before the lanes are written, so the selection stands even if that step fails.
    Select(application);
    return WriteBuildLanes(application);
  });
}

Promise<Record> ApplicationController::UpdateApplication(
    const JSONObject& data, const std::optional<DevTools::Request::FormFile>& file) {
  return GetSelectedApplication(true).Then([data, file] {
    // Read anew, not taken from the promise, because the application may have been deselected
    // since the promise resolved.
    const Record selected = Application();
    if (!selected) throw std::runtime_error(kNoSelection);
    // Edits a copy, so a request that fails or is refused leaves the selected record untouched.
    // Init replaces the name, slugs and keystore fields even when data lacks them, so data must
    // carry those; the store ids and version may be left out.
    Nimbora::Application draft = *selected;
    draft.Init(data);
    const DevTools::Load update{.route = "/admin/application/update",
                                .dataKey = "application",
                                .parameters = draft.ToJSON().ShallowCopy({"iosAppId"}),
                                .adminUse = true,
                                .file = file,
                                .accepts = [](const JSONArray& records) { return !SlugIn(records).empty(); }};
    return DataLoader::GetOne<Nimbora::Application>(update).Then([selected, draft](const Record& agreed) {
      *selected = draft;
      // Laid over the draft, because ToJSON never writes iOSBundleID and Init then keeps the
      // draft's value. Both steps change the existing object, so whoever holds this record sees
      // the update.
      selected->Init(agreed->ToJSON());
      Select(selected);
      StoreLocalCopies(selected);
      return selected;
    });
  });
}

// The memory, the cache and the file must all be cleared: GetSelectedApplication would bring the
// application back from any copy that stayed.
void ApplicationController::DeselectApplication() {
  selection() = {};
  DataCache::RemoveOne(CACHE_KEY);
  StreamingAssets::RemoveFile(FILE_PATH);
  sdk::ServiceHooks::Instance().resetShop();
}

Promise<Record> ApplicationController::Create(const std::string& orgSlug, const std::string& appName,
                                              const std::string& appSlug) {
  const JSONObject parameters = {{"orgSlug", orgSlug}, {"name", appName}, {"appSlug", appSlug}};
  return RequestHandler::PostAsAdminForStageProd("/admin/application/create", parameters, false)
      .Then([](const RequestHandler::Replies& replies) {
        // Selects by the slug in the current environment's reply, not by the one asked for. A
        // missing reply makes at() throw, and nothing is selected.
        return SelectApplication(
            replies.at(WorkspaceSettings::GetEnvironment()).RequireData()["appSlug"].ToText());
      });
}

}  // namespace Velkor::Services::Nimbora
