/*
 * Reads and writes the small pieces of a promoted application's record, and builds the address
 * that reports a click. The address starts from one platform's link and gains a query naming the
 * device, the site and the click. Creatives load their picture on first demand, and copies of a
 * creative share the slot that keeps it.
 */
#include "sdk/monetization/cross_promotion/cross_promotion_parts.h"

#include "engine/host/host.h"
#include "foundation/net/web_request.h"
#include "foundation/util/random/guid.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/core/media/media.h"
#include "sdk/core/media/media_address.h"

namespace Velkor::Services::CrossPromotion {
namespace {

constexpr std::string_view kPreferredPlatforms[] = {"universal", "android", "web", "ios"};

/// The selected application's slug, or the package's name before there is one.
std::string SiteId() {
  if (const auto application = ApplicationController::Application()) return application->Slug;
  return engine::CurrentHost().application().identifier;
}

}  // namespace

void CrossPromotionOrganization::Init(const JSONObject& json) {
  Name = json["name"].ToText();
  Slug = json["slug"].ToText();
}

JSONObject CrossPromotionOrganization::ToJSON() const { return {{"name", Name}, {"slug", Slug}}; }

void CrossPlaterformLinks::Init(const JSONObject& json) {
  // Nothing is cleared first, so keys from an earlier read that this JSON lacks remain.
  for (const auto& [key, value] : json) links.Set(key, value.ToText());
}

JSONObject CrossPlaterformLinks::ToJSON() const {
  JSONObject json;
  for (const auto& [key, url] : links) json.Set(key, url);
  return json;
}

// Leaves `url` untouched when the key is missing, so a search over several keys can reuse one
// string.
bool CrossPlaterformLinks::TryGetValue(std::string_view key, std::string& url) const {
  const std::string* found = links.Find(key);
  if (found) url = *found;
  return found;
}

std::optional<std::string> CrossPlaterformLinks::GetURL(std::string_view adsFormat,
                                                        std::string_view creativeId) const {
  std::string base;
  // The search stops at the first key present, with `base` holding its link: given "web" and
  // "ios", the web link is used.
  const bool found =
      std::ranges::any_of(kPreferredPlatforms, [&](std::string_view key) { return TryGetValue(key, base); });
  if (!found) return std::nullopt;
  std::string siteId = SiteId();
  // Both parts are needed; a format alone leaves the site id plain. For site "my-app", format
  // "popup" and creative "c1" the result is "my-app$popup$c1".
  if (!adsFormat.empty() && !creativeId.empty()) siteId += fmt::format("${}${}", adsFormat, creativeId);
  // The click id is new on each call, so two calls never give one reusable address: keep the
  // result if it is needed twice.
  const JSONObject query = {{"advertising_id", engine::CurrentHost().device().uniqueId},
                            {"site_id", siteId},
                            {"remote_click_id", foundation::NewGuid()}};
  return Tools::NET::WebRequest::BuildQueryString(base, query);
}

void CrossPromotionCreative::Init(const JSONObject& json) {
  CreativeId = json["creative_id"].ToText();
  // The address is rewritten on reading, so `ToJSON` gives back the rewritten form rather than the
  // text received.
  Url = sdk::WithShortMediaHost(json["url"].ToText());
}

JSONObject CrossPromotionCreative::ToJSON() const { return {{"creative_id", CreativeId}, {"url", Url}}; }

Promise<CrossPromotionCreative::SpritePointer> CrossPromotionCreative::GetSprite() {
  if (*_sprite) return Promise<SpritePointer>::Resolved(*_sprite);
  // Calls made before a first load ends each start a load of their own, and the last to end is the
  // one kept.
  return sdk::Media::GetSprite(Url).Then([kept = _sprite](const SpritePointer& sprite) {
    *kept = sprite;
    return sprite;
  });
}

void CrossPromotionFormatConfig::Init(const JSONObject& json) {
  Width = json["width"].ToInt();
  Height = json["height"].ToInt();
  IsVideo = json["isVideo"].ToBool();
  DisableSound = json["disableSound"].ToBool();
  DoesLoop = json["doesLoop"].ToBool();
}

JSONObject CrossPromotionFormatConfig::ToJSON() const {
  return {{"width", Width},
          {"height", Height},
          {"isVideo", IsVideo},
          {"disableSound", DisableSound},
          {"doesLoop", DoesLoop}};
}

}  // namespace Velkor::Services::CrossPromotion
