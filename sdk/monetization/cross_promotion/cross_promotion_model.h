#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/monetization/cross_promotion/cross_promotion_format.h"
#include "sdk/monetization/cross_promotion/cross_promotion_parts.h"

namespace Velkor::Services::CrossPromotion {

/// Another application of the maker, as it is promoted in one format: the backend's record, the cache's and
/// the shipped lists'. Its JSON holds that one format's medias alone, and reads back as an equal record.
/// Main thread only.
class CrossPromotionModel final : public JSONBasedClass,
                                  public std::enable_shared_from_this<CrossPromotionModel> {
 public:
  using SpritePointer = std::shared_ptr<engine::Sprite>;
  using CreativePointer = std::shared_ptr<CrossPromotionCreative>;

  /// Without a format, as the hub reads its records: only the application itself counts.
  CrossPromotionModel() = default;
  explicit CrossPromotionModel(CROSSPROMOTION_FORMAT format) : CrossPromotionModel(nullptr, format) {}
  CrossPromotionModel(const JSONObject& json, CROSSPROMOTION_FORMAT format);

  std::string Name;
  std::string Slug;
  std::string IconUrl;
  std::string iOSAppId;
  /// The store page that a click opens.
  std::string AndroidAppId;
  CrossPromotionOrganization Organization;
  /// The chance of being picked, against the others of its list.
  int Weight = 0;
  /// Not in its JSON: the format that the record was read for. Empty without one.
  std::string AdsFormat;
  std::optional<CROSSPROMOTION_FORMAT> AdsFormatEnum;
  /// Null when the backend sent no medias for the format.
  std::shared_ptr<CrossPromotionFormatConfig> FormatConfig;
  CrossPlaterformLinks ClickTrackingLinks;
  /// Kept and written back; nothing requests them.
  CrossPlaterformLinks ImpressionTrackingLinks;
  /// By creative id, in the order read.
  foundation::OrderedMap<CreativePointer> Creatives;

  // Of this run only.
  /// The promotion id that it was last shown under.
  std::string LoadedCrossPromoId;
  SpritePointer AppIconSprite;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override { InitWithCheck(json); }
  /// Whether the record can be promoted: it has an icon, a link to open and, with a format, no faulty
  /// medias. What was read before a missing part stays. Throws when two creatives share an id.
  bool InitWithCheck(const JSONObject& json);
  JSONObject ToJSON() const override;

  /// One creative drawn at random; empty when there is none.
  std::string GetRandomCreativeId() const;
  /// Kept once loaded; a failure is passed on and not kept.
  Promise<SpritePointer> GetAppIcon();

 private:
  void ReadMedias(const JSONObject& medias);
};

}  // namespace Velkor::Services::CrossPromotion
