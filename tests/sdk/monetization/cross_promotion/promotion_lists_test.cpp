/*
 * Covers where a format's list comes from and how one record is drawn from it. The controller is
 * asked for a list while the tests vary its sources: the cache, the list shipped with the
 * application, and the backend. Advancing the host's clock shows when a cached list goes stale,
 * and counting requests shows when the backend is asked. The last test leaves the sources aside
 * and hands records straight to the weighted draw, which also sets the current promotion for the
 * format.
 */
#include "foundation/cache/data_cache.h"
#include "tests/sdk/monetization/cross_promotion/cross_promotion_test.h"

namespace Velkor::Services::CrossPromotion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Lists = CrossPromotionTest;

TEST_F(Lists, EachFormatIsFetchedWithItsParametersAndKeptForSevenDays) {
  for (const auto format :
       {CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434, CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570,
        CROSSPROMOTION_FORMAT::BANNER_728_90}) {
    const std::string name(FormatOf(format).adsType);
    // No shipped list, so that the backend's answer is the one that counts.
    std::filesystem::remove(host().assets / "streaming" / CrossPromotionController::FileOf(format));
    Restart();
    AnswerApps(App("sky", 1, name) + "," + App("hop", 2, name));
    // Told apart by format: a refresh that the format before sent behind its caller may still arrive.
    const auto ofThisFormat = [&] {
      std::vector<LoopbackServer::Request> mine;
      for (const auto& request : server.requests())
        if (request.field("format").value == name) mine.push_back(request);
      return mine;
    };
    const auto sent = [&] { return ofThisFormat().size(); };
    // The server keeps the requests of earlier rounds, so the counts below are taken relative to
    // this one.
    const auto before = sent();

    EXPECT_THAT(SlugsOf(Await(CrossPromotionController::GetCrossPromos(format))), ElementsAre("sky", "hop"))
        << name;
    ASSERT_EQ(sent(), before + 1);
    EXPECT_EQ(ofThisFormat().back().target, kRoute);
    EXPECT_EQ(ofThisFormat().back().field("platform").value, "android");
    EXPECT_TRUE(DataCache::HasDataKey("CROSS_PROMOTION_APPS_" + name + "_android"));

    AnswerApps(App("new", 1, name));
    // Seven days are 604800 seconds, and this stops 60 short of them. The changed answer must not
    // show yet.
    host().Advance(7 * 86400 - 60);
    EXPECT_THAT(SlugsOf(Await(CrossPromotionController::GetCrossPromos(format))), ElementsAre("sky", "hop"));
    EXPECT_EQ(sent(), before + 1) << "a valid entry answers alone";

    // Now 604860 seconds have passed, 60 beyond the limit. The old list still answers this call,
    // and the refresh goes on behind it, so a caller does not wait for the backend.
    host().Advance(120);
    EXPECT_THAT(SlugsOf(Await(CrossPromotionController::GetCrossPromos(format))), ElementsAre("sky", "hop"));
    WaitUntil([&] { return sent() == before + 2; });
    // The request reaching the server does not mean that its reply is stored yet, so the list is
    // read again until the new one comes out.
    WaitUntil([&] {
      return SlugsOf(Await(CrossPromotionController::GetCrossPromos(format))) ==
             std::vector<std::string>{"new"};
    });
  }
}

TEST_F(Lists, TheShippedListsAnswerWhenTheBackendCannotBeReached) {
  RestartWithBackend(false);
  for (const auto format :
       {CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434, CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570,
        CROSSPROMOTION_FORMAT::BANNER_728_90}) {
    const auto records = Await(CrossPromotionController::GetCrossPromos(format));
    EXPECT_GE(records.size(), 2u) << FormatOf(format).adsType;
    for (const auto& record : records) {
      EXPECT_EQ(record->AdsFormat, FormatOf(format).adsType);
      // Stops the test here when there is no configuration, because the next line reads through
      // it.
      ASSERT_TRUE(record->FormatConfig) << record->Slug;
      EXPECT_EQ(record->FormatConfig->IsVideo, FormatOf(format).isVideo) << record->Slug;
      EXPECT_FALSE(record->Creatives.empty()) << record->Slug;
      EXPECT_GT(record->Weight, 0) << record->Slug;
      // Their pictures are shipped with them.
      EXPECT_TRUE(Await(record->GetAppIcon())) << record->IconUrl;
      for (const auto& [id, creative] : record->Creatives) {
        // Pictures are loaded for formats that are not video. For videos, having a creative listed
        // is enough, and no clip is asked for.
        if (!record->FormatConfig->IsVideo) {
          EXPECT_TRUE(Await(creative->GetSprite())) << creative->Url;
        }
      }
    }
  }
  // A format that nothing is shipped for waits for the backend, and so fails.
  EXPECT_EQ(AwaitError(CrossPromotionController::GetCrossPromos(CROSSPROMOTION_FORMAT::POPUP)),
            "Cannot resolve destination host");
}

TEST_F(Lists, AFaultyListRejectsAndAFaultyRecordIsLeftOut) {
  const auto square = CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434;
  std::filesystem::remove(host().assets / "streaming" / CrossPromotionController::FileOf(square));
  Restart();
  // An object stands where the array of applications belongs, so the list as a whole is refused
  // instead of being read as empty.
  AnswerData(kRoute, R"({"applications": {"sky": 1}})");
  EXPECT_THAT(AwaitError(CrossPromotionController::GetCrossPromos(square)), HasSubstr("wrong kind"));

  // There is no restart in between, so this also shows that the refused list was not kept. The
  // number 3 and the record without an icon drop out, and their neighbours stay in order.
  AnswerApps(App("sky", 1) + R"(, 3, {"slug": "no-icon"}, )" + App("hop", 1));
  EXPECT_THAT(SlugsOf(Await(CrossPromotionController::GetCrossPromos(square))), ElementsAre("sky", "hop"));

  Restart();
  // The good list from above is in the cache by now and would answer in place of the faulty one.
  DataCache::RemoveOne(CrossPromotionController::CacheKeyOf(square));
  const std::string twice = App("sky", 1);
  // The last "]" in a record closes its creatives. Cutting there drops the configuration, and the
  // added text puts in a second "c1" and closes the array and the three objects around it. Unlike
  // a record without an icon, a repeated id rejects the whole list.
  AnswerApps(twice.substr(0, twice.rfind(']')) +
             R"(, {"creative_id": "c1", "url": "https://a.invalid/b.mp4"}]}}})");
  EXPECT_THAT(AwaitError(CrossPromotionController::GetCrossPromos(square)), HasSubstr("twice"));
  // The value 9 has no registered format, so the call is refused with that message.
  EXPECT_EQ(AwaitError(CrossPromotionController::GetCrossPromos(static_cast<CROSSPROMOTION_FORMAT>(9))),
            "Ads Type is not registered in SDK.");
}

TEST_F(Lists, TheWeightedPickFavoursTheHeavierAndRecordsACopy) {
  struct Case {
    std::vector<int> weights;
    std::string picked;
  };
  // A weight of zero is not drawn while another is positive, so {5, 0} gives "a0" and {0, 5} gives
  // "a1". When the weights sum to zero the last record is taken, here "a2".
  for (const auto& [weights, picked] : {Case{{5, 0}, "a0"}, Case{{0, 5}, "a1"}, Case{{0, 0, 0}, "a2"}}) {
    CrossPromotionController::Records records;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      records.push_back(std::make_shared<CrossPromotionModel>(Json(App("a" + std::to_string(i), weights[i])),
                                                              CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434));
    }
    // These outcomes do not depend on chance, and repeating the draw would reveal one that does.
    for (int draw = 0; draw < 20; ++draw) {
      const auto chosen = CrossPromotionController::GetRandomCrossPromo(records);
      ASSERT_EQ(chosen->Slug, picked) << testing::PrintToString(weights);
      EXPECT_EQ(CrossPromotionController::CurrentPromotion("video_square_404_434"), chosen);
      const auto listed = std::ranges::find(records, picked, &CrossPromotionModel::Slug);
      // The same contents under a different pointer: a caller that changes the drawn record leaves
      // the list as it was.
      EXPECT_EQ(chosen->ToJSON().ToString(), (*listed)->ToJSON().ToString());
      EXPECT_TRUE(std::ranges::find(records, chosen) == records.end())
          << "the listed record is not handed out";
    }
  }
  // Drawing from no records gives a blank record, not null, so the result can be used without a
  // check.
  EXPECT_EQ(CrossPromotionController::GetRandomCrossPromo(CrossPromotionController::Records())->AdsFormat,
            "");

  // Weights that add up past what an int holds, or to less than nothing, cannot be drawn from.
  for (const auto& pair : {std::pair{2'000'000'000, 2'000'000'000}, std::pair{-5, 2}}) {
    const CrossPromotionController::Records records = {
        std::make_shared<CrossPromotionModel>(Json(App("a", pair.first)),
                                              CROSSPROMOTION_FORMAT::BANNER_728_90),
        std::make_shared<CrossPromotionModel>(Json(App("b", pair.second)),
                                              CROSSPROMOTION_FORMAT::BANNER_728_90)};
    EXPECT_THROW(CrossPromotionController::GetRandomCrossPromo(records), std::invalid_argument);
  }
}

}  // namespace
}  // namespace Velkor::Services::CrossPromotion
