/*
 * Turns one JSON record into a promoted application and back, with the medias of a single format.
 * The constructor fixes the format, then parsing fills the fields from top to bottom and stops at
 * the first required part that is missing. Medias are read last, filed under the format's name,
 * and supply the creatives that the random draw picks from. The icon's picture is loaded on demand
 * and then cached on the record.
 */
#include "sdk/monetization/cross_promotion/cross_promotion_model.h"

#include "engine/core/random.h"
#include "sdk/core/media/media.h"

namespace Velkor::Services::CrossPromotion {
namespace {

/// Absent when missing: a record reads what it was given without adding to it.
JSONObject ObjectAt(const JSONNode& json, std::string_view key) {
  return json.Has(key) ? json[key].AsObject() : JSONObject(nullptr);
}

}  // namespace

CrossPromotionModel::CrossPromotionModel(const JSONObject& json, CROSSPROMOTION_FORMAT format)
    : AdsFormat(FormatOf(format).adsType), AdsFormatEnum(format) {
  // Runs once the format is set, because `ReadMedias` looks its medias up under `AdsFormat`. The
  // verdict of `InitWithCheck` is dropped on this path, so a caller that needs it must call that
  // method itself.
  Init(json);
}

bool CrossPromotionModel::InitWithCheck(const JSONObject& json) {
  if (!json) return false;
  Name = json["name"].ToText();
  Slug = json["slug"].ToText();
  if (!json.Has("icon_url")) return false;
  IconUrl = json["icon_url"].ToText();
  iOSAppId = json["iosAppId"].ToText();
  AndroidAppId = json["androidAppId"].ToText();
  // Without a weight the field keeps what it had, which is 0 in a new record.
  if (json.Has("weight")) Weight = json["weight"].ToInt();
  if (!json.Has("cross_promotion_config")) return false;
  const JSONObject config = ObjectAt(json, "cross_promotion_config");
  if (!config.Has("links")) return false;
  Organization = CrossPromotionOrganization(ObjectAt(json, "organization"));
  ClickTrackingLinks = CrossPlaterformLinks(ObjectAt(config, "links"));
  ImpressionTrackingLinks = CrossPlaterformLinks(ObjectAt(config, "impression_tracking_links"));
  // Asked only whether a link exists: links under none of the four preferred platforms refuse the
  // record. The address built here, with its click id, is thrown away.
  if (!ClickTrackingLinks.GetURL()) return false;
  // The hub's records are the applications themselves, whatever their medias.
  if (!AdsFormatEnum) return true;
  // Missing medias do not refuse the record; they only leave `FormatConfig` unset.
  ReadMedias(ObjectAt(ObjectAt(json, "cross_promotion_medias"), AdsFormat));
  return true;
}

void CrossPromotionModel::ReadMedias(const JSONObject& medias) {
  if (medias.Count() == 0) return;
  // Starts afresh, so that reading a record again does not take its own earlier creatives for
  // duplicates.
  Creatives = foundation::OrderedMap<CreativePointer>();
  const JSONArray creatives = medias.Has("creatives") ? medias["creatives"].AsArray() : JSONArray(nullptr);
  for (const JSONNode& element : creatives) {
    const JSONObject json = element.AsObject();
    // A creative that cannot be shown or named is left out, rather than the whole application.
    if (!json.Has("url") || !json.Has("creative_id")) continue;
    auto creative = std::make_shared<CrossPromotionCreative>(json, AdsFormat);
    if (Creatives.contains(creative->CreativeId)) {
      throw std::invalid_argument(
          fmt::format("The creative \"{}\" of \"{}\" is there twice", creative->CreativeId, Slug));
    }
    // Copied before the move: the order in which a call's arguments are evaluated is not fixed, so
    // the pointer could already be empty when its id is read.
    const std::string id = creative->CreativeId;
    Creatives.Set(id, std::move(creative));
  }
  FormatConfig = std::make_shared<CrossPromotionFormatConfig>(ObjectAt(medias, "config"), AdsFormat);
}

JSONObject CrossPromotionModel::ToJSON() const {
  JSONObject medias;
  // The config stands for "medias were read". Without it the medias are written as an empty
  // object, which reads back to a null config again.
  if (FormatConfig) {
    JSONArray creatives;
    for (const auto& [id, creative] : Creatives) creatives.Add(creative->ToJSON());
    medias.Set(AdsFormat, JSONObject{{"creatives", creatives}, {"config", FormatConfig->ToJSON()}});
  }
  return {
      {"name", Name},
      {"slug", Slug},
      {"icon_url", IconUrl},
      {"iosAppId", iOSAppId},
      {"androidAppId", AndroidAppId},
      {"weight", Weight},
      {"organization", Organization.ToJSON()},
      {"cross_promotion_config", JSONObject{{"links", ClickTrackingLinks.ToJSON()},
                                            {"impression_tracking_links", ImpressionTrackingLinks.ToJSON()}}},
      {"cross_promotion_medias", medias}};
}

std::string CrossPromotionModel::GetRandomCreativeId() const {
  if (Creatives.empty()) return {};
  // Relies on the upper bound being left out: with 3 creatives the valid positions are 0 to 2, and
  // 3 would be past the last one.
  const int drawn = engine::Random::Range(0, static_cast<int>(Creatives.size()));
  return std::next(Creatives.begin(), drawn)->first;
}

Promise<CrossPromotionModel::SpritePointer> CrossPromotionModel::GetAppIcon() {
  if (AppIconSprite) return Promise<SpritePointer>::Resolved(AppIconSprite);
  // Held weakly, so a load does not keep the record alive. If the record is gone, or was never
  // owned by a shared pointer, the caller still gets the picture but nothing is cached.
  return sdk::Media::GetSprite(IconUrl).Then([self = weak_from_this()](const SpritePointer& sprite) {
    if (const auto record = self.lock()) record->AppIconSprite = sprite;
    return sprite;
  });
}

}  // namespace Velkor::Services::CrossPromotion
