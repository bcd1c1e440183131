#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/core/back_office/member_session.h"
#include "sdk/core/back_office/organization.h"
#include "sdk/core/request/api_response.h"

namespace Velkor::Services::Nimbora {

/// The staff member on whose behalf the authoring tools call the administrators' routes.
class MemberController {
 public:
  /// One for each environment.
  static std::map<foundation::ENVIRONMENT, MemberSession>& SESSIONS();
  /// By default, that of this build's environment.
  static bool IsSessionOpen(foundation::OptionalEnvironment environment = {});

  /// Both open the production and the stage session together or not at all, and answer production's reply.
  static Promise<APIResponse> Create(const std::string& mail, const std::string& password,
                                     const std::string& firstName, const std::string& lastName);
  /// Sends nothing, and answers none, when the member is logged in already.
  static Promise<std::optional<APIResponse>> Login(const std::string& mail, const std::string& password);
  /// The local session stays.
  static void LogOut();

  /// The member's organisations, each with its applications.
  static Promise<RecordMap<Organization>> GetApplications();
};

}  // namespace Velkor::Services::Nimbora
