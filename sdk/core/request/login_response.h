#pragma once

#include <string>

#include "sdk/core/request/api_response.h"

namespace Velkor::Services::DevTools::Request {

/// The reply to a login or an account's creation, and the answer of the SDK's start-up.
class LoginResponse final : public APIResponse {
 public:
  explicit LoginResponse(const APIResponse& response)
      : APIResponse(response), IsNewUser(Data["new_user"].ToBool()), MergeFrom(Data["mergeFrom"].ToText()) {}

  static LoginResponse ValidResponse() { return LoginResponse(SuccessResponse()); }
  static LoginResponse InvalidResponse() { return LoginResponse(FailResponse()); }

  bool IsNewUser;
  std::string MergeFrom;
};

}  // namespace Velkor::Services::DevTools::Request

namespace Velkor {
using Services::DevTools::Request::LoginResponse;
}  // namespace Velkor
