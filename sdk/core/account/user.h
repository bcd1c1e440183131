#pragma once

#include <memory>
#include <string>

#include "sdk/core/names.h"

namespace engine {
struct Sprite;
}

namespace sdk {

/// Any player's public profile. Setting a field does not save it.
class User : public JSONBasedClass, public std::enable_shared_from_this<User> {
 public:
  /// Followed by the id.
  static constexpr const char* CACHE_KEY = "UserAccount_";

  User() = default;
  explicit User(const JSONObject& json) { User::Init(json); }

  std::string Id;
  std::string FirstName;
  std::string LastName;
  std::string Slug;
  std::string FacebookId;
  std::string Birthdate;
  int Gender = 0;
  bool UpdatedUserName = false;
  std::string UserName;
  bool IsFacebookOpponent = false;
  std::string PictureUrl;

  bool IsFacebook() const { return !FacebookId.empty(); }
  /// From the picture's address, else from the social network.
  Promise<std::shared_ptr<engine::Sprite>> ProfilePicture() const;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  std::string GetPageIndex(const std::string& /*pageIndexKey*/) const override { return _pageIndex; }

  /// Takes over the numbers and flags of a `SelfUser`, and the texts that it has. False for any other source.
  bool Update(const JSONBasedClass& other) override { return Update(other, true); }
  bool Update(const JSONBasedClass& other, bool doSave);

  /// Caches the profile for two hours: this very object when a `std::shared_ptr` holds it, else its JSON.
  virtual void Save();

 private:
  std::string _pageIndex;
  std::string _genderText;
  std::string _name;
};

}  // namespace sdk
