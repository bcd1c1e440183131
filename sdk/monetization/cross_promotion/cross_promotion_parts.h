#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/ordered_map.h"
#include "sdk/core/names.h"

namespace engine {
struct Sprite;
}

namespace Velkor::Services::CrossPromotion {

/// Who publishes a promoted application.
class CrossPromotionOrganization final : public JSONBasedClass {
 public:
  CrossPromotionOrganization() = default;
  explicit CrossPromotionOrganization(const JSONObject& json) { Init(json); }

  std::string Name;
  std::string Slug;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

/// Addresses by platform key. Every key that the backend sends is kept and written back; a click uses
/// "universal", "android", "web" and "ios", in that order of preference.
class CrossPlaterformLinks final : public JSONBasedClass {
 public:
  CrossPlaterformLinks() = default;
  explicit CrossPlaterformLinks(const JSONObject& json) { Init(json); }

  foundation::OrderedMap<std::string> links;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;

  bool TryGetValue(std::string_view key, std::string& url) const;
  /// The preferred link, with the query that tells the backend who sent the player: this device, this
  /// application (followed by "$format$creative" when both are given) and a fresh click id. The query is
  /// not escaped beyond what its texts need, which is nothing for slugs and ids. None without a link.
  std::optional<std::string> GetURL(std::string_view adsFormat = {}, std::string_view creativeId = {}) const;
};

/// One picture or video of a promoted application, in one format.
class CrossPromotionCreative final : public JSONBasedClass {
 public:
  using SpritePointer = std::shared_ptr<engine::Sprite>;

  CrossPromotionCreative() = default;
  CrossPromotionCreative(const JSONObject& json, std::string adsFormat) : AdsFormat(std::move(adsFormat)) {
    Init(json);
  }

  /// Goes by the media host's short alias, as the shipped media do.
  std::string Url;
  std::string CreativeId;
  /// Not in its JSON: the format that it was read for.
  std::string AdsFormat;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;

  /// Shipped pictures only. A failure is passed on and not kept, so the next call tries again.
  Promise<SpritePointer> GetSprite();

 private:
  /// Shared with a load under way, which may outlive the record.
  std::shared_ptr<SpritePointer> _sprite = std::make_shared<SpritePointer>();
};

/// How one format of one promoted application is shown.
class CrossPromotionFormatConfig final : public JSONBasedClass {
 public:
  CrossPromotionFormatConfig() = default;
  CrossPromotionFormatConfig(const JSONObject& json, std::string adsFormat)
      : AdsFormat(std::move(adsFormat)) {
    Init(json);
  }

  int Width = 0;
  int Height = 0;
  bool IsVideo = false;
  /// The video plays without its sound.
  bool DisableSound = false;
  bool DoesLoop = false;
  /// Not in its JSON.
  std::string AdsFormat;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

}  // namespace Velkor::Services::CrossPromotion
