#include "sdk/core/request/request_handler.h"

#include "engine/net/url.h"
#include "foundation/cache/data_cache.h"
#include "foundation/core/hullan_log.h"
#include "foundation/net/web_request.h"
#include "sdk/core/account/session.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/core/back_office/member_controller.h"
#include "sdk/core/language/language_converter.h"
#include "sdk/core/request/encryption.h"
#include "sdk/core/sdk.h"
#include "sdk/core/workspace/workspace_settings.h"

namespace Velkor::Services::DevTools::Request {
namespace {

using foundation::ENVIRONMENT;
using Nimbora::MemberController;
using sdk::Session;
using Configuration = RequestHandler::Configuration;

Promise<Configuration> WithApplication(Configuration configuration, bool isAdmin) {
  return ApplicationController::GetSelectedApplication(isAdmin).Then(
      [configuration](const std::shared_ptr<Application>& application) mutable {
        if (!application->Slug.empty()) configuration.AppSlug = application->Slug;
        configuration.VersionNumber = application->VersionNumber;
        return configuration;
      });
}

void Sign(const JSONObject& parameters) {
  const double now = DataCache::GetTimeStamp();
  const std::string proven = fmt::format("{:.0f}{}", now, Session::Instance().Id.value_or(""));
  parameters.Add("signature", Encryption::Encrypt(proven, now));
  parameters.Add("timestamp", now);
}

Promise<APIResponse> Send(const Configuration& configuration, const std::string& route,
                          const JSONObject& fields, const RequestHandler::File& file, bool isAdmin,
                          RequestHandler::Environment environment = {}) {
  const Promise<APIResponse> response;
  const std::string url = RequestHandler::GetURL(route, configuration.ProdServerURL, configuration.AppSlug);
  // Read now: by the time the reply comes, someone else may have logged in.
  const std::optional<std::string> sentToken = fields["token"].ToTextOrNone();
  Tools::NET::WebRequest::PostRequest(url, fields, configuration.RequestTimeout, file)
      .Then(
          [=](const JSONNode& reply) {
            RequestHandler::ResolvePromise(reply, response, isAdmin, sentToken, environment);
          },
          [=](const engine::Error& error) {
            if (!error.As<Libs::JSON::JSONParseError>()) return response.Reject(error);
            response.Reject(VelkorError(ERROR_STATUS::UNKNOWN_ERROR, error.message()));
          });
  return response;
}

JSONObject OrEmpty(const JSONObject& parameters) { return parameters ? parameters : JSONObject(); }

}  // namespace

bool IsPublicRoute(std::string_view route) { return route.find("public") != std::string_view::npos; }

Promise<Configuration> RequestHandler::Init(bool autoCreateAccount, bool isAdmin, bool useAppSlug,
                                            Environment environment) {
  return SDK::Init(autoCreateAccount, isAdmin)
      .Then(WorkspaceSettings::Get)
      .Then([=](const std::shared_ptr<WorkspaceSettings>& settings) {
        const Configuration configuration{settings->GetUrl(environment), settings->RequestTimeout};
        return useAppSlug ? WithApplication(configuration, isAdmin)
                          : Promise<Configuration>::Resolved(configuration);
      });
}

Promise<APIResponse> RequestHandler::Post(const std::string& route, const JSONObject& parameters,
                                          bool needSDKInitialized, const File& file) {
  return Init(needSDKInitialized && !IsPublicRoute(route))
      .Then([route, fields = OrEmpty(parameters), file](const Configuration& configuration) {
        if (route.find("signed") != std::string::npos) Sign(fields);
        return Send(configuration, route, AddParameters(fields, configuration.VersionNumber), file, false);
      });
}

Promise<APIResponse> RequestHandler::PostAsAdmin(const std::string& route, const JSONObject& parameters,
                                                 bool useAppSlug, bool noCredentials, const File& file,
                                                 Environment environment) {
  if (!noCredentials && !MemberController::IsSessionOpen(environment)) {
    const VelkorError refusal(ERROR_STATUS::NOT_LOGGED_IN, "You are not logged in.");
    MemberController::LogOut();
    foundation::HullanLog::Log(foundation::LogSource::Web, refusal);
    return Promise<APIResponse>::Rejected(refusal);
  }
  return Init(false, true, useAppSlug, environment)
      .Then([route, fields = OrEmpty(parameters), file, environment](const Configuration& configuration) {
        return Send(configuration, route, AddAdminParameters(fields, environment), file, true, environment);
      });
}

Promise<RequestHandler::Replies> RequestHandler::PostAsAdminForStageProd(const std::string& route,
                                                                         const JSONObject& parameters,
                                                                         bool useAppSlug, bool noCredentials,
                                                                         const File& file) {
  const auto replies = std::make_shared<Replies>();
  const auto post = [&](ENVIRONMENT key, Environment environment) {
    return PostAsAdmin(route, parameters.ShallowCopy(), useAppSlug, noCredentials, file, environment)
        .Then([replies, key](const APIResponse& reply) { replies->emplace(key, reply); });
  };
  using enum ENVIRONMENT;
  const Promise<> all = WorkspaceSettings::GetEnvironment() == LOCAL
                            ? post(LOCAL, {})
                            : engine::All({post(PRODUCTION, PRODUCTION), post(STAGE, STAGE)});
  return all.Then([replies] { return *replies; });
}

void RequestHandler::ResolvePromise(const JSONNode& obj, const Promise<APIResponse>& promise, bool isAdmin,
                                    const std::optional<std::string>& sentToken, Environment environment) {
  try {
    promise.Resolve(APIResponse::RequireSuccess(obj));
  } catch (const VelkorError& error) {
    // A session opened since the call left is not the one that the backend refused.
    const auto heldToken = [&] {
      if (!isAdmin) return Session::Instance().Token;
      return MemberController::SESSIONS().at(environment.value_or(WorkspaceSettings::GetEnvironment())).Token;
    };
    if (error.Code == ERROR_STATUS::WRONG_TOKEN && heldToken() == sentToken)
      isAdmin ? MemberController::LogOut() : Session::Instance().Close();
    promise.Reject(error);
  }
}

std::string RequestHandler::GetURL(const std::string& route, const std::string& prodServerURL,
                                   const std::optional<std::string>& appSlug) {
  return prodServerURL + '/' + engine::EncodePathSegment(appSlug.value_or("api")) + route;
}

JSONObject RequestHandler::AddParameters(const JSONObject& parameters, const std::string& versionNumber) {
  const Session& session = Session::Instance();
  parameters.Add("deviceId", session.DeviceId);
  parameters.Add("app_version", versionNumber);
  parameters.Add("language", Language::LanguageConverter::GetSystemLanguageFormatedForBack());
  parameters.Add("device", "android");
  parameters.Add("id", session.Id);
  parameters.Add("token", session.Token);
  return parameters;
}

JSONObject RequestHandler::AddAdminParameters(const JSONObject& parameters, Environment environment) {
  const auto& member =
      MemberController::SESSIONS().at(environment.value_or(WorkspaceSettings::GetEnvironment()));
  parameters.Add("device", "editor");
  parameters.Add("deviceId", member.DeviceId);
  if (member.IsOpen()) {
    parameters.Add("id", member.Id);
    parameters.Add("token", member.Token);
  }
  return parameters;
}

}  // namespace Velkor::Services::DevTools::Request
