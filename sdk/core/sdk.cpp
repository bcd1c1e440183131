#include "sdk/core/sdk.h"

#include "engine/storage/settings.h"
#include "foundation/core/hullan_log.h"
#include "foundation/net/web_request.h"
#include "sdk/core/account/account.h"
#include "sdk/core/account/session.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/core/application/live_ops.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/core/service_hooks.h"
#include "sdk/core/tools/online_logger.h"
#include "sdk/core/workspace/workspace_settings.h"

namespace Velkor {
namespace {

using engine::Error;
using foundation::HullanLog;
using sdk::Account;
using sdk::ServiceHooks;

struct StartUp {
  std::optional<Promise<LoginResponse>> promise;
};

Promise<> SignIn() {
  return Account::Authentify().Catch([](const Error& error) {
    using enum ERROR_STATUS;
    if (!HasCode(error, {USER_NOT_FOUND, WRONG_TOKEN, NOT_LOGGED_IN})) error.Throw();
    const JSONObject team = {{"team", engine::Settings::Get("accountTeam").AsText()}};
    return Account::CreateAnonymous(team).Then([] {});
  });
}

Promise<> FlushPool() {
  return DataLoader::FlushRequestsPool().Catch([](const Error& error) {
    HullanLog::Log("Failed to flush the requests queue");
    HullanLog::Log(error);
  });
}

Promise<LoginResponse> RunStartUp(bool autoCreateAccount, bool isAdmin) {
  Promise<> steps = ApplicationController::Init(isAdmin);
  if (autoCreateAccount)
    steps = steps.Then(SignIn).Then([] { return Account::ReloadMyself(true); }).Then(FlushPool);
  return steps.Then(LoginResponse::ValidResponse);
}

Promise<> LoadAchievementsOf(const std::shared_ptr<Application>& application) {
  if (!application->ModulesConfig.contains("achievements")) return Promise<>::Resolved();
  return ServiceHooks::Instance().initAchievements();
}

auto LogFailure(std::string what) {
  return [what = std::move(what)](const Error& error) { HullanLog::LogError(what + ' ' + error.message()); };
}

}  // namespace

void SDK::SetUp() { Tools::Scenix::OnlineLogger::InstantiateOnGameStart(); }

Promise<LoginResponse> SDK::Init(bool autoCreateAccount, bool isAdmin, bool isSDKInit) {
  auto& stored = engine::PerEngine<StartUp>().promise;
  const bool begun = stored && !stored->rejected();
  if (isSDKInit || (begun && !autoCreateAccount)) {
    return Promise<LoginResponse>::Resolved(LoginResponse::ValidResponse());
  }
  if (begun) return *stored;

  // Stored before any step runs, because the steps' own requests come back here.
  const Promise<LoginResponse> startUp = stored.emplace();
  startUp.Catch([](const Error& error) { HullanLog::Log(error); });
  startUp.Follow(RunStartUp(autoCreateAccount, isAdmin));
  return startUp;
}

Promise<bool> SDK::InitServices() {
  Init(true).Catch(LogFailure("Failed to init the SDK with account creation"));
  return Init(false)
      .Catch(LogFailure("Failed to init the SDK without account creation"))
      .Then([] { return ApplicationController::GetSelectedApplication(false); })
      .Then(LoadAchievementsOf)
      .Then(ServiceHooks::Instance().initShop)
      .Then(ServiceHooks::Instance().loadStartingInventory)
      .Then(Services::DevTools::LiveOps::GetAll)
      .Then([] { return true; });
}

Promise<JSONNode> SDK::Ping() {
  const std::string root = WorkspaceSettings().GetUrl(foundation::ENVIRONMENT::PRODUCTION);
  return Tools::NET::WebRequest::PostRequest(root, JSONObject(), WorkspaceSettings::kDefaultTimeout);
}

void SDK::ClearCache() { sdk::Session::Instance().Save(); }

}  // namespace Velkor
