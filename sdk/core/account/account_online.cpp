// The account operations that need the backend.
#include "engine/render/sprite.h"
#include "foundation/core/hullan_log.h"
#include "sdk/core/account/account.h"
#include "sdk/core/account/session.h"
#include "sdk/core/edition.h"
#include "sdk/core/request/request_handler.h"

namespace sdk {
namespace {

using Velkor::APIResponse;
using Velkor::LoginResponse;
using Velkor::RequestHandler;

// `Anyone` is for requests that must work before a session is open, such as creating an account or
// logging in.
enum class Caller { Anyone, SignedIn };

// Each route below is posted through here, so this one edition check keeps them all from being
// sent offline. The refusal is a rejected promise rather than a throw, so callers can chain their
// steps in either edition.
Promise<APIResponse> Post(Caller caller, const std::string& route, const JSONObject& parameters = nullptr,
                          const RequestHandler::File& file = {}) {
  if (!Edition::Current().online()) return Promise<APIResponse>::Rejected(engine::Error("OFFLINE SELECTED"));
  return RequestHandler::Post(route, parameters, caller == Caller::SignedIn, file);
}

LoginResponse OpenSession(const APIResponse& reply) {
  // Checked before Init, so that a reply without an id leaves the session as it was.
  if (!reply.RequireData()["id"]) throw std::runtime_error("The backend's reply names no account");
  Session::Instance().Init(reply.Data);
  return LoginResponse(reply);
}

// Lets ReloadMyself serve as a step after a request: its default argument would be lost if the
// function itself were passed on.
Promise<Account::Profile> ReloadProfile() { return Account::ReloadMyself(); }

}  // namespace

Promise<LoginResponse> Account::Create(const std::string& mail, const std::string& password,
                                       const std::string& firstName, const std::string& lastName,
                                       const std::string& slug) {
  const JSONObject form = {{"mail", mail},
                           {"password", password},
                           {"firstname", firstName},
                           {"lastname", lastName},
                           {"slug", slug}};
  // The caller gets the promise that follows OpenSession, so by the time it has the response the
  // session has been set up.
  return Post(Caller::Anyone, "/user/create", form).Then(OpenSession);
}

Promise<LoginResponse> Account::CreateAnonymous(const JSONObject& parameters) {
  auto created =
      Post(Caller::Anyone, "/user/create/anonymous", parameters).Then([](const APIResponse& reply) {
        // Added before OpenSession, because the session is set up from this same data.
        reply.Data.Add("isAnonymous", true);
        return OpenSession(reply);
      });
  // Offline the refusal is expected, so it goes to the caller without being logged.
  if (!Edition::Current().online()) return created;
  // This handler only logs. The function returns `created` itself and not what Catch gives, so the
  // caller still hears of the failure.
  created.Catch([](const engine::Error& error) {
    foundation::HullanLog::Log("Failed creating anonymous account");
    foundation::HullanLog::Log(error);
  });
  return created;
}

Promise<LoginResponse> Account::Login(const std::string& mail, const std::string& password) {
  return Post(Caller::Anyone, "/user/login", {{"mail", mail}, {"password", password}}).Then(OpenSession);
}

// The parameters go out unchanged, so the caller must use the backend's field names, as the
// overload below does.
Promise<LoginResponse> Account::LoginWithFacebook(const JSONObject& json) {
  return Post(Caller::Anyone, "/user/login/facebook", json).Then(OpenSession);
}

Promise<LoginResponse> Account::LoginWithFacebook(const std::string& mail, const std::string& facebookId,
                                                  const std::string& firstName, const std::string& lastName,
                                                  const std::string& gender, const std::string& birthdate,
                                                  const std::string& locationId,
                                                  const std::string& locationName,
                                                  const std::string& accessToken) {
  // The braces make one JSONObject, which picks the overload above; the session is opened there.
  return LoginWithFacebook({{"mail", mail},
                            {"facebook_id", facebookId},
                            {"firstname", firstName},
                            {"lastname", lastName},
                            {"gender", gender},
                            {"birthdate", birthdate},
                            {"location_id", locationId},
                            {"location_name", locationName},
                            {"access_token", accessToken}});
}

// Unlike the logins, this hands the reply straight to the caller and does not open a session from
// it.
Promise<APIResponse> Account::Authentify() { return Post(Caller::Anyone, "/user/authentify"); }

Promise<APIResponse> Account::AskForgottenPassword(const std::string& mail) {
  return Post(Caller::Anyone, "/user/password/forgotten", {{"mail", mail}});
}

Promise<bool> Account::CheckSlugAvailable(const std::string& slug) {
  // Asked as `Anyone`, so a slug can be tried out before there is an account to go with it.
  return Post(Caller::Anyone, "/user/slug/check", {{"slug", slug}}).Then([](const APIResponse& reply) {
    return reply.RequireData()["available"].ToBool();
  });
}

// Sent as signed in, and the reply is passed on without touching the session here.
Promise<APIResponse> Account::Resume() { return Post(Caller::SignedIn, "/user/resume"); }

Promise<Account::Profile> Account::UpdateUserName(const std::string& name) {
  // The reply itself is dropped. Once the post succeeds, the result is the profile that
  // ReloadMyself gives; a failed post never gets that far.
  return Post(Caller::SignedIn, "/user/update/username", {{"username", name}}).Then(ReloadProfile);
}

Promise<std::shared_ptr<User>> Account::UpdateUser(const std::string& slug, const std::string& firstName,
                                                   const std::string& lastName, const std::string& gender,
                                                   const std::string& birthdate,
                                                   const std::shared_ptr<engine::Texture>& image) {
  const JSONObject form = {{"slug", slug},
                           {"firstname", firstName},
                           {"lastname", lastName},
                           {"gender", gender},
                           {"birthdate", birthdate}};
  RequestHandler::File picture;
  // Without an image the file stays empty, the same as Post's own default, and the form goes out
  // alone.
  if (image) picture.emplace(*image, "photo.png");
  // The last step only widens the player's own profile to a User pointer, since a promise of the
  // one type is not a promise of the other.
  return Post(Caller::SignedIn, "/user/update", form, picture)
      .Then(ReloadProfile)
      .Then([](const Profile& self) -> std::shared_ptr<User> { return self; });
}

Promise<std::shared_ptr<User>> Account::UpdateUser(const std::string& slug, const std::string& firstName,
                                                   const std::string& lastName, const std::string& gender,
                                                   const std::string& birthdate,
                                                   const std::shared_ptr<engine::Sprite>& image) {
  // A null sprite becomes a null texture, which the overload above takes as an update without a
  // picture.
  return UpdateUser(slug, firstName, lastName, gender, birthdate, image ? image->texture : nullptr);
}

}  // namespace sdk
