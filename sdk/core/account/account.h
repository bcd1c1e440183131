#pragma once

#include <memory>
#include <string>

#include "sdk/core/account/self_user.h"
#include "sdk/core/request/login_response.h"

namespace engine {
class Texture;
}

namespace sdk {

/// The player's account and profile. The offline edition opens no session, and works on a local profile.
class Account {
 public:
  using APIResponse = Velkor::APIResponse;
  using LoginResponse = Velkor::LoginResponse;
  using Profile = std::shared_ptr<SelfUser>;

  /// The profile of the open session, or else "LOCAL": one object a run, however old its entry, made if need
  /// be.
  static Profile GetMyLocalProfile();
  static Promise<Profile> GetProfile() { return Promise<Profile>::Resolved(GetMyLocalProfile()); }
  /// Any player's, from the cache or the backend. The player's own id gives, and refreshes, the local
  /// profile.
  static Promise<std::shared_ptr<User>> GetProfile(const std::string& userId, bool forceReset = false,
                                                   bool isSDKInit = false);
  /// The local profile, once the player is signed in.
  static Promise<Profile> ReloadMyself(bool isSDKInit = false);
  /// Copies into the local profile, and saves it. Only for the open session's own id.
  static Promise<Profile> UpdateUserData(const Profile& userData);
  /// Closes the session. Nothing is purged.
  static void Logout();

  // The offline edition rejects all of these at once, with "OFFLINE SELECTED".
  static Promise<LoginResponse> Create(const std::string& mail, const std::string& password,
                                       const std::string& firstName, const std::string& lastName,
                                       const std::string& slug);
  static Promise<LoginResponse> CreateAnonymous(const JSONObject& parameters);
  static Promise<LoginResponse> Login(const std::string& mail, const std::string& password);
  static Promise<LoginResponse> LoginWithFacebook(const JSONObject& json);
  static Promise<LoginResponse> LoginWithFacebook(const std::string& mail, const std::string& facebookId,
                                                  const std::string& firstName, const std::string& lastName,
                                                  const std::string& gender, const std::string& birthdate,
                                                  const std::string& locationId,
                                                  const std::string& locationName,
                                                  const std::string& accessToken);
  static Promise<APIResponse> Authentify();
  static Promise<APIResponse> AskForgottenPassword(const std::string& mail);
  static Promise<bool> CheckSlugAvailable(const std::string& slug);
  static Promise<APIResponse> Resume();
  static Promise<Profile> UpdateUserName(const std::string& name);
  /// `image` may be null.
  static Promise<std::shared_ptr<User>> UpdateUser(const std::string& slug, const std::string& firstName,
                                                   const std::string& lastName, const std::string& gender,
                                                   const std::string& birthdate,
                                                   const std::shared_ptr<engine::Texture>& image);
  static Promise<std::shared_ptr<User>> UpdateUser(const std::string& slug, const std::string& firstName,
                                                   const std::string& lastName, const std::string& gender,
                                                   const std::string& birthdate,
                                                   const std::shared_ptr<engine::Sprite>& image);
};

}  // namespace sdk
