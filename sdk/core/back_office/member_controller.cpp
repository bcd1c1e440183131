#include "sdk/core/back_office/member_controller.h"

#include "engine/core/engine.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/core/request/request_handler.h"
#include "sdk/core/workspace/workspace_settings.h"

namespace Velkor::Services::Nimbora {
namespace {

using enum foundation::ENVIRONMENT;

struct Sessions {
  std::map<foundation::ENVIRONMENT, MemberSession> byEnvironment{
      {PRODUCTION, MemberSession(PRODUCTION)}, {STAGE, MemberSession(STAGE)}, {LOCAL, MemberSession(LOCAL)}};
};

Promise<APIResponse> OpenSessions(const std::string& route, const JSONObject& form) {
  return RequestHandler::PostAsAdminForStageProd(route, form, false, true)
      .Then([](const RequestHandler::Replies& replies) {
        for (const auto& [environment, reply] : replies) reply.RequireData();
        for (const auto& [environment, reply] : replies)
          MemberController::SESSIONS().at(environment).Open(reply.Data);
        return replies.at(WorkspaceSettings::GetEnvironment() == LOCAL ? LOCAL : PRODUCTION);
      });
}

}  // namespace

std::map<foundation::ENVIRONMENT, MemberSession>& MemberController::SESSIONS() {
  return engine::PerEngine<Sessions>().byEnvironment;
}

bool MemberController::IsSessionOpen(foundation::OptionalEnvironment environment) {
  const auto session = SESSIONS().find(environment.value_or(WorkspaceSettings::GetEnvironment()));
  return session != SESSIONS().end() && session->second.IsOpen();
}

Promise<APIResponse> MemberController::Create(const std::string& mail, const std::string& password,
                                              const std::string& firstName, const std::string& lastName) {
  return OpenSessions(
      "/admin/member/create",
      {{"mail", mail}, {"password", password}, {"firstname", firstName}, {"lastname", lastName}});
}

Promise<std::optional<APIResponse>> MemberController::Login(const std::string& mail,
                                                            const std::string& password) {
  if (IsSessionOpen()) return Promise<std::optional<APIResponse>>::Resolved(std::nullopt);
  return OpenSessions("/admin/member/login", {{"mail", mail}, {"password", password}})
      .Then([](const APIResponse& reply) { return std::optional(reply); });
}

void MemberController::LogOut() {
  SESSIONS().at(PRODUCTION).Close();
  SESSIONS().at(STAGE).Close();
}

Promise<RecordMap<Organization>> MemberController::GetApplications() {
  return DataLoader::GetMap<Organization>({.route = "/admin/member/get/applications",
                                           .dataKey = "memberships",
                                           .useAppSlug = false,
                                           .adminUse = true});
}

}  // namespace Velkor::Services::Nimbora
