#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/core/environment.h"
#include "foundation/net/form_file.h"
#include "sdk/core/request/api_response.h"

namespace Velkor::Services::DevTools::Request {

/// Builds, sends and decodes every backend call. It adds its own fields to the `parameters` that it is given.
/// A reply that is no success rejects with its first error.
class RequestHandler {
 public:
  using Environment = foundation::OptionalEnvironment;
  using File = std::optional<FormFile>;
  using Replies = std::map<foundation::ENVIRONMENT, APIResponse>;

  /// What a call needs to know before it leaves.
  struct Configuration {
    std::string ProdServerURL;
    /// In seconds.
    int RequestTimeout = 0;
    std::optional<std::string> AppSlug;
    std::string VersionNumber;
  };

  /// Waits for the SDK's start-up, the workspace settings and, with `useAppSlug`, the selected application.
  static Promise<Configuration> Init(bool autoCreateAccount, bool isAdmin = false, bool useAppSlug = true,
                                     Environment environment = {});

  /// A player's call. A route that contains "signed" is signed; one that contains "public" needs no account.
  static Promise<APIResponse> Post(const std::string& route, const JSONObject& parameters = nullptr,
                                   bool needSDKInitialized = true, const File& file = {});
  /// A back-office member's call. Nothing is sent unless a member is logged in or `noCredentials` is set.
  static Promise<APIResponse> PostAsAdmin(const std::string& route, const JSONObject& parameters = nullptr,
                                          bool useAppSlug = true, bool noCredentials = false,
                                          const File& file = {}, Environment environment = {});
  /// To production and stage at once, or to the local server alone in a local build.
  static Promise<Replies> PostAsAdminForStageProd(const std::string& route,
                                                  const JSONObject& parameters = nullptr,
                                                  bool useAppSlug = true, bool noCredentials = false,
                                                  const File& file = {});

  /// Settles `promise` with a reply. A wrong token also ends the session that it belongs to: the player's, or
  /// the member's of `environment`, as long as it still holds `sentToken`, the token that the call carried.
  static void ResolvePromise(const JSONNode& obj, const Promise<APIResponse>& promise, bool isAdmin = false,
                             const std::optional<std::string>& sentToken = {}, Environment environment = {});

  static std::string GetURL(const std::string& route, const std::string& prodServerURL,
                            const std::optional<std::string>& appSlug = {});
  static JSONObject AddParameters(const JSONObject& parameters, const std::string& versionNumber);
  static JSONObject AddAdminParameters(const JSONObject& parameters, Environment environment = {});
};

/// Whether anyone may call the route, with or without an account.
bool IsPublicRoute(std::string_view route);

}  // namespace Velkor::Services::DevTools::Request

namespace Velkor {
using Services::DevTools::Request::RequestHandler;
}  // namespace Velkor
