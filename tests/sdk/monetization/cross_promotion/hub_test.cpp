/*
 * Checks how the hub's list is fetched and divided, and how a row showing one application reacts
 * to a click. The list tests script a sign-in and the hub route, then compare the resolved records
 * and the number of requests sent. The row test needs no list: it binds a record by hand to an
 * image and a button, then reads the opened addresses and the analytics lines.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "sdk/core/media/media.h"
#include "sdk/monetization/cross_promotion/app_line_behaviour.h"
#include "sdk/monetization/cross_promotion/global_app_manager.h"
#include "tests/sdk/monetization/cross_promotion/cross_promotion_test.h"
#include "tests/support/analytics_log.h"

namespace Velkor::Services::CrossPromotion {
namespace {

using testing::ElementsAre;

constexpr const char* kHub = "/stage/frelto/application/get/hub";

class Hub : public CrossPromotionTest {
 protected:
  // Restarts as online and scripts the sign-in: authentication fails with 607, and creating an
  // anonymous user supplies an identity. Tests add the hub's own answer afterwards.
  void StartOnline() {
    Restart(Players::Online);
    AnswerData("*", "{}");
    AnswerError("/stage/frelto/user/authentify", 607);
    AnswerData("/stage/frelto/user/create/anonymous", R"({"id": "ada", "token": "secret"})");
  }
  std::vector<std::string> Slugs(const GlobalAppManager::Records& records) {
    std::vector<std::string> slugs;
    for (const auto& record : records) slugs.push_back(record->Slug);
    return slugs;
  }
};

TEST_F(Hub, TheShippedEditionNeverGetsTheList) {
  // Every route has an answer here, so the rejections below do not come from an unscripted
  // backend.
  AnswerData("*", "{}");
  EXPECT_THAT(AwaitError(GlobalAppManager::GetOtherApps()), testing::Not("(resolved)"));
  EXPECT_THAT(AwaitError(GlobalAppManager::GetThisApp()), testing::Not("(resolved)"));
}

TEST_F(Hub, AReplyIsSplitIntoThisApplicationAndTheOthers) {
  StartOnline();
  // Of the four records, "frelto" is this application, "no-icon" fails the record's check, and
  // "sky" and "hop" remain as the others, in the order sent.
  AnswerData(kHub, R"({"applications": [)" + App("sky", 1) + "," + App("frelto", 1) +
                       R"(, {"slug": "no-icon"}, )" + App("hop", 1) + "]}");
  EXPECT_THAT(Slugs(Await(GlobalAppManager::GetOtherApps("ignored"))), ElementsAre("sky", "hop"));
  EXPECT_EQ(lastRequest().target, kHub);
  EXPECT_EQ(lastRequest().field("prefix").value, "Dorvik");
  const auto self = Await(GlobalAppManager::GetThisApp());
  ASSERT_TRUE(self);
  EXPECT_EQ(self->Slug, "frelto");
  EXPECT_EQ(self->AdsFormat, "");
  // Taken once both calls have resolved, so an unchanged count proves that the next call sent
  // nothing.
  const auto asked = server.requests().size();
  Await(GlobalAppManager::GetOtherApps());
  EXPECT_EQ(server.requests().size(), asked) << "a list once had is kept";

  // Records that all fail give an empty list, and no known application asks again each time.
  Restart(Players::Online);
  // Counted as a difference, so that the hub request of the first half does not matter.
  const auto before = std::ranges::count(targets(), std::string(kHub));
  // The record has this application's slug but no icon, so it is dropped. Nothing usable is then
  // kept, and the three calls below cost three requests.
  AnswerData(kHub, R"({"applications": [{"slug": "frelto"}]})");
  EXPECT_TRUE(Await(GlobalAppManager::GetOtherApps()).empty());
  EXPECT_FALSE(Await(GlobalAppManager::GetThisApp()));
  EXPECT_FALSE(Await(GlobalAppManager::GetThisApp()));
  EXPECT_EQ(std::ranges::count(targets(), std::string(kHub)) - before, 3);
}

TEST_F(Hub, ARowOpensItsLinkOncePerBinding) {
  AnalyticsLog analytics(*this);
  const std::string icon = "https://media.velkor.invalid/sky.png";
  // The shipped path follows the icon's address, host and then file name, with .json in place of
  // .png. The row can thus get its sprite without reaching the media host.
  Ship(
      "medias/media.velkor.invalid/sky.json",
      R"([{"image64": "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg=="}])");
  auto model = std::make_shared<CrossPromotionModel>();
  ASSERT_TRUE(model->InitWithCheck(Json(App("sky", 1))));
  auto& object = NewObject("Row");
  auto& image = object.Add<engine::ui::Image>();
  auto& button = object.Add<engine::ui::Button>();
  auto& row = object.Add<AppLineBehaviour>();
  row.Icon = &image;
  row.button = &button;
  row.Init(model);
  // Binding again adds a second click handler instead of replacing the first, so the one click
  // below opens two addresses and logs two events.
  row.Init(model);
  // The click must wait for the icon: a row without one has no handler on its button, as the end
  // of this test shows.
  WaitUntil([&] { return image.sprite() != nullptr; });
  RunFrames();
  button.OnClick.Invoke();
  EXPECT_EQ(host().openedUrls.size(), 2u);
  EXPECT_THAT(host().openedUrls.at(0),
              testing::StartsWith("https://track.invalid/sky?advertising_id=scripted-device&site_id="));
  EXPECT_THAT(analytics.Take("HUB"), ElementsAre("HUB_APP_CLICKED=1 APP_NAME:sky game TYPE:",
                                                 "HUB_APP_CLICKED=1 APP_NAME:sky game TYPE:"));

  // Without its icon a row stays as it is.
  auto& blank = NewObject("Blank").Add<AppLineBehaviour>();
  blank.button = &NewObject("BlankButton").Add<engine::ui::Button>();
  auto other = std::make_shared<CrossPromotionModel>();
  other->InitWithCheck(Json(App("hop", 1)));
  blank.Init(other);
  // Some frames pass first, so that a handler bound late would still be noticed.
  RunFrames(5);
  EXPECT_TRUE(blank.button->OnClick.empty());
}

}  // namespace
}  // namespace Velkor::Services::CrossPromotion
