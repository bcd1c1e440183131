/*
 * Reads and writes a player's public profile, merges a SelfUser into it and caches it under a key
 * made from the id. Init replaces nearly all the fields, even with empty texts, whereas Update
 * lets an empty text change nothing. Update normally ends in Save, which a subclass with more to
 * copy can put off through doSave.
 */
#include "sdk/core/account/user.h"

#include "engine/core/text.h"
#include "foundation/cache/data_cache.h"
#include "sdk/core/account/self_user.h"
#include "sdk/core/media/media.h"
#include "sdk/core/request/velkor_error.h"

namespace sdk {
namespace {

constexpr int kSavedHours = 2;

// Text that does not parse as an integer counts as 0.
int GenderIn(std::string_view text) { return engine::ParseExactly<int>(text).value_or(0); }

}  // namespace

Promise<std::shared_ptr<engine::Sprite>> User::ProfilePicture() const {
  if (!PictureUrl.empty()) return Media::DownloadProfilePicture(PictureUrl);
  if (IsFacebook()) return Media::DownloadProfilePictureFacebook(FacebookId);
  return Promise<std::shared_ptr<engine::Sprite>>::Rejected(
      Velkor::VelkorError(Velkor::ERROR_STATUS::FORBIDDEN_ACTION, "Can't find url."));
}

void User::Init(const JSONObject& json) {
  Id = json["id"].ToText();
  Slug = json["slug"].ToText();
  FacebookId = json["facebook_id"].ToText();
  Birthdate = json["birthdate"].ToText();
  _genderText = json["gender"].ToText();
  Gender = GenderIn(_genderText);
  _pageIndex = json["page_index"].ToText();
  // Either spelling is read. The test is for the key, so a "firstname" that is present wins even
  // when it is empty.
  FirstName = json[json.Has("firstname") ? "firstname" : "first_name"].ToText();
  LastName = json[json.Has("lastname") ? "lastname" : "last_name"].ToText();
  IsFacebookOpponent = json["isFacebook"].ToBool();
  UpdatedUserName = json["updated_username"].ToBool();
  UserName = json["username"].ToText();
  // Without a "name" it is put together from the parts: "Ada" and "Lee" give "Ada Lee", and "Lee"
  // alone gets no leading space.
  _name = json["name"].ToTextOrNone().value_or((FirstName.empty() ? "" : FirstName + " ") + LastName);
  if (json["photo"]) PictureUrl = json["photo"]["url"].ToText();
}

// A gender text "x" reads as 0 and is written as "x" while Gender is 0; once Gender is set to 2,
// "2" is written.
JSONObject User::ToJSON() const {
  // The text goes back as it came, unless the number has been set since.
  const std::string gender = GenderIn(_genderText) == Gender ? _genderText : std::to_string(Gender);
  return {{"id", Id},
          {"firstname", FirstName},
          {"lastname", LastName},
          {"username", UserName},
          {"slug", Slug},
          {"name", _name},
          {"page_index", _pageIndex},
          {"birthdate", Birthdate},
          {"gender", gender},
          {"facebook_id", FacebookId},
          {"isFacebook", IsFacebookOpponent},
          {"updated_username", UpdatedUserName},
          {"photo", JSONObject{{"url", PictureUrl}}}};
}

// The cast is to SelfUser, so a plain User is refused before anything changes.
bool User::Update(const JSONBasedClass& other, bool doSave) {
  const User* source = dynamic_cast<const SelfUser*>(&other);
  if (!source) return false;
  for (auto text : {&User::FirstName, &User::LastName, &User::FacebookId, &User::Slug, &User::Birthdate,
                    &User::_genderText, &User::UserName, &User::PictureUrl}) {
    if (!(source->*text).empty()) this->*text = source->*text;
  }
  // Copied even when the source's gender text was empty and ours stayed. ToJSON then sees that the
  // two disagree and writes the number.
  Gender = source->Gender;
  UpdatedUserName = source->UpdatedUserName;
  IsFacebookOpponent = source->IsFacebookOpponent;
  if (doSave) Save();
  return true;
}

void User::Save() {
  // Unlike shared_from_this, this gives null instead of throwing when no shared_ptr owns the
  // object, and the JSON is cached instead.
  const std::shared_ptr<User> self = weak_from_this().lock();
  const JSONNode profile = self ? JSONNode(self) : ToJSON();
  Velkor::DataCache::CacheJSONArray(CACHE_KEY + Id, JSONArray::Of({profile}), kSavedHours,
                                    Velkor::TIME_UNIT::Hours);
}

}  // namespace sdk
