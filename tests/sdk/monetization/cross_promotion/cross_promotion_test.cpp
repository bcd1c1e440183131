/*
 * Builds the JSON text of one application record, so that a test can script a backend answer or
 * fill a model from it.
 */
#include "tests/sdk/monetization/cross_promotion/cross_promotion_test.h"

std::string CrossPromotionTest::App(const std::string& slug, int weight, const std::string& format,
                                    const std::string& url) {
  // Doubled braces print as single ones. Arguments go in unescaped, so a slug with a backslash
  // must arrive JSON-escaped. "banner_728_90" makes `isVideo` false.
  return fmt::format(
      R"({{"name": "{0} game", "slug": "{0}", "icon_url": "https://media.velkor.invalid/{0}.png",
    "androidAppId": "com.velkor.{0}", "weight": {1},
    "cross_promotion_config": {{"links": {{"android": "https://track.invalid/{0}"}}}},
    "cross_promotion_medias": {{"{2}": {{"creatives": [{{"creative_id": "c1", "url": "{3}"}}],
                                        "config": {{"width": 404, "height": 434, "isVideo": {4},
                                                    "disableSound": true, "doesLoop": true}}}}}}}})",
      slug, weight, format, url, format.starts_with("video"));
}
