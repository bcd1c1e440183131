/*
 * Covers reading a promotion record from JSON, writing it back and building the address that a
 * click opens. Records go through `Read`, which chooses between the constructor with a format and
 * the one without, then runs the check. The format decides which medias are taken from the text,
 * so a written copy holds that format alone. The address test works on the links by themselves and
 * needs the selected application to be loaded first.
 */
#include "foundation/cache/data_cache.h"
#include "sdk/core/application/application_controller.h"
#include "tests/sdk/monetization/cross_promotion/cross_promotion_test.h"

namespace Velkor::Services::CrossPromotion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr auto kSquare = CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434;

// Gives back the record even when the check fails, so the caller has to ask for `passes` to learn
// the result. Faults that throw, such as a repeated creative id, come straight through.
std::shared_ptr<CrossPromotionModel> Read(std::string_view text, std::optional<CROSSPROMOTION_FORMAT> format,
                                          bool* passes = nullptr) {
  auto record =
      format ? std::make_shared<CrossPromotionModel>(*format) : std::make_shared<CrossPromotionModel>();
  const bool checked = record->InitWithCheck(Json(text));
  if (passes) *passes = checked;
  return record;
}

using Records = CrossPromotionTest;

TEST_F(Records, TheCheckWantsAnIconAndALinkToOpen) {
  const std::string icon = R"("icon_url": "https://a.invalid/i.png")";
  struct Case {
    std::string json;
    std::optional<CROSSPROMOTION_FORMAT> format;
    bool passes;
  };
  // The first case lacks an icon and the next three lack a usable link: no configuration, no
  // links, or a link under "other" alone. An "ios" link is enough even though the tests run as
  // Android.
  const Case cases[] = {
      {R"({"cross_promotion_config": {"links": {"web": "https://a.invalid"}}})", kSquare, false},
      {"{" + icon + "}", kSquare, false},
      {"{" + icon + R"(, "cross_promotion_config": {}})", kSquare, false},
      {"{" + icon + R"(, "cross_promotion_config": {"links": {"other": "https://a.invalid"}}})", kSquare,
       false},
      {"{" + icon + R"(, "cross_promotion_config": {"links": {"ios": "https://a.invalid"}}})", kSquare, true},
      // The hub's records are read without a format, and their medias are left alone.
      {"{" + icon + R"(, "cross_promotion_config": {"links": {"web": "https://a.invalid"}}})", std::nullopt,
       true},
  };
  for (const auto& [json, format, passes] : cases) {
    // Starts as the opposite of what is expected, so a check that left it unset would fail the
    // test.
    bool checked = !passes;
    Read(json, format, &checked);
    EXPECT_EQ(checked, passes) << json;
  }
}

TEST_F(Records, ACopyReadsBackEqualWithItsOwnFormatAlone) {
  const std::string both = R"({"name": "Sky", "slug": "sky", "icon_url": "https://a.invalid/i.png",
      "iosAppId": "1", "androidAppId": "com.sky", "organization": {"name": "Velkor", "slug": "velkor"},
      "cross_promotion_config": {"links": {"other": "x", "web": "https://a.invalid"},
                                 "impression_tracking_links": {"web": "https://b.invalid"}},
      "cross_promotion_medias": {
        "banner_728_90": {"creatives": [{"creative_id": "b", "url": "https://b.invalid/b.png"}]},
        "video_square_404_434": {"creatives": [
            {"creative_id": "v1", "url": "https://storage.eu-west.velkor.invalid/media/sky/v1.mp4"},
            {"url": "https://a.invalid/no-id.mp4"}, {"creative_id": "no-url"},
            {"creative_id": "v2", "url": "https://storage.eu-west.velkor.invalid/stage-media/sky/v2.mp4"}],
          "config": {"width": 404, "height": 434, "isVideo": true, "disableSound": false, "doesLoop": true}}}})";
  // The copy differs from the source in several ways. The banner medias are gone, as are the
  // creatives lacking an id or an address, and the missing weight is written as 0. Storage
  // addresses are turned into media host ones: "/media/sky/v1.mp4" becomes "/sky/v1.mp4" on the
  // media host, and "/stage-media/" leads to the stage host.
  const auto record = Read(both, kSquare);
  const std::string written = record->ToJSON().ToString();
  EXPECT_EQ(
      written,
      R"({"name":"Sky","slug":"sky","icon_url":"https://a.invalid/i.png","iosAppId":"1",)"
      R"("androidAppId":"com.sky","weight":0,"organization":{"name":"Velkor","slug":"velkor"},)"
      R"("cross_promotion_config":{"links":{"other":"x","web":"https://a.invalid"},)"
      R"("impression_tracking_links":{"web":"https://b.invalid"}},"cross_promotion_medias":)"
      R"({"video_square_404_434":{"creatives":[{"creative_id":"v1","url":"https://media.velkor.invalid/sky/v1.mp4"},)"
      R"({"creative_id":"v2","url":"https://stage.media.velkor.invalid/sky/v2.mp4"}],)"
      R"("config":{"width":404,"height":434,"isVideo":true,"disableSound":false,"doesLoop":true}}}})");
  // Reading the copy must change nothing more, so an address already rewritten has to pass through
  // untouched.
  EXPECT_EQ(Read(written, kSquare)->ToJSON().ToString(), written);

  // Without medias for its format, a record has nothing to show, and says so in its copy.
  bool passes = false;
  // The source has no interstitial medias, yet the check passes, because it looks at the icon and
  // the link and not at the medias.
  const auto banner = Read(both, CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570, &passes);
  EXPECT_TRUE(passes);
  EXPECT_FALSE(banner->FormatConfig);
  EXPECT_EQ(banner->GetRandomCreativeId(), "");
  EXPECT_THAT(banner->ToJSON().ToString(), testing::EndsWith(R"("cross_promotion_medias":{}})"));
  EXPECT_EQ(Read(banner->ToJSON().ToString(), CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570)
                ->ToJSON()
                .ToString(),
            banner->ToJSON().ToString());
}

TEST_F(Records, TheClickAddressSaysWhoSentThePlayer) {
  // There is no Android link here. The "web" one is then taken, although "ios" is present and
  // comes first.
  const CrossPlaterformLinks links(Json(R"({"ios": "https://i.invalid", "web": "https://w.invalid/p?a=1"})"));
  // The shape of a random, version 4 UUID: the third group starts with 4, and the fourth with 8,
  // 9, a or b.
  const std::string guid = "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}";
  // The site id begins with the selected application's slug, so that application must be loaded
  // before an address is built.
  Await(ApplicationController::GetSelectedApplication());
  // The link already has a query, so the parameters are joined with "&" and not with a second "?".
  EXPECT_THAT(
      *links.GetURL(),
      MatchesRegex(
          R"(https://w\.invalid/p\?a=1&advertising_id=scripted-device&site_id=frelto&remote_click_id=)" +
          guid));
  EXPECT_THAT(*links.GetURL("banner_728_90", "sky$banner_728_90$b"),
              HasSubstr("&site_id=frelto$banner_728_90$sky$banner_728_90$b&"));
  // A format without a promotion id adds nothing to the site id: both must be given for the longer
  // form.
  EXPECT_THAT(*links.GetURL("banner_728_90"), HasSubstr("&site_id=frelto&"));
  // Each call makes a new click id, so two addresses from the same links differ.
  EXPECT_NE(links.GetURL(), links.GetURL());
  // A link under "other" is not one to open, so there is no address at all.
  EXPECT_FALSE(CrossPlaterformLinks(Json(R"({"other": "https://o.invalid"})")).GetURL());
}

TEST_F(Records, TwoCreativesOfOneIdFailTheRecord) {
  // Both creatives are complete and differ in address alone, so the shared id is what makes the
  // reading throw. Neither of them is quietly preferred.
  const std::string twice =
      R"({"icon_url": "i", "cross_promotion_config": {"links": {"web": "https://a.invalid"}},
      "cross_promotion_medias": {"video_square_404_434": {"creatives": [
          {"creative_id": "a", "url": "https://a.invalid/1.mp4"}, {"creative_id": "a", "url": "https://a.invalid/2.mp4"}]}}})";
  EXPECT_THROW(Read(twice, kSquare), std::invalid_argument);
}

}  // namespace
}  // namespace Velkor::Services::CrossPromotion
