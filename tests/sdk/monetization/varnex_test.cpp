/*
 * Checks how ad requests are matched with the messages that report an ad's end, written as
 * placement#result. Requests go through the shared manager to a scripted publisher, each answer is
 * appended to one results string, and an audio source shows whether sound is muted meanwhile.
 */
#include "engine/audio/audio_source.h"
#include "sdk/monetization/varnex/ad_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_publisher.h"

namespace Varnex {
namespace {

using testing::ElementsAre;

class PublisherAds : public EngineTest {
 protected:
  void Open(const std::string& placement) {
    // The placement is captured by value, since the callback runs after the caller's string may be
    // gone.
    ADManager::Instance().OpenAd(
        placement, [=, this](bool rewarded) { results += fmt::format("{}:{} ", placement, rewarded); });
  }

  ScriptedPublisher publisher;
  engine::Ref<engine::AudioSource> music = NewObject().Add<engine::AudioSource>();
  std::string results;
};

TEST_F(PublisherAds, OneEndAnswersEveryRequestOfItsPlacementOnce) {
  publisher.notReady = {"late"};
  Open("late");
  ADManager::Instance().OpenAd("level_win");
  EXPECT_FALSE(music->mute);
  for (const char* placement : {"gift", "skin", "gift"}) Open(placement);
  EXPECT_TRUE(music->mute);
  EXPECT_THAT(publisher.opened, ElementsAre("level_win", "gift", "skin", "gift"));

  // The refused "late" was never opened, so its end pays nothing. The first "gift" answers both
  // waiting gift requests, and the second finds none left.
  for (const char* placement : {"late", "gift", "gift"}) ScriptedPublisher::EndAd(placement, true);
  RunFrames();
  ADManager::Instance().VideoCallBack("skin#False");
  EXPECT_EQ(results, "gift:true gift:true skin:false ");
  EXPECT_FALSE(music->mute);
}

TEST_F(PublisherAds, ACallbackMayOpenItsOwnPlacementAgain) {
  // The callback asks for the same placement while its end is being handled; that new request must
  // wait for the next end, so results is still empty after the first.
  ADManager::Instance().OpenAd("gift", [&](bool) { Open("gift"); });
  ADManager::Instance().VideoCallBack("gift#false");
  EXPECT_EQ(results, "");
  ADManager::Instance().VideoCallBack("gift#true");
  EXPECT_EQ(results, "gift:true ");
}

TEST_F(PublisherAds, FieldsAfterTheResultAreIgnored) {
  for (const auto& [message, paid] : {std::pair{"gift#true#", "gift:true "},
                                      {"gift#True#extra#more", "gift:true "},
                                      {"gift#false#1", "gift:false "}}) {
    Open("gift");
    ADManager::Instance().VideoCallBack(message);
    EXPECT_EQ(std::exchange(results, {}), paid) << message;
  }
}

TEST_F(PublisherAds, AMalformedEndUnmutesAndPaysNothing) {
  ExpectError("The end of an ad was reported as");
  // Missing, unknown and empty results all count as unpaid, but the request is still answered.
  for (const char* message : {"gift", "gift#yes", "gift#", "gift##true"}) {
    Open("gift");
    ADManager::Instance().VideoCallBack(message);
    EXPECT_EQ(std::exchange(results, {}), "gift:false ") << message;
    EXPECT_FALSE(music->mute);
  }
}

TEST_F(PublisherAds, TheBackEndWithNoNativeSidePaysAtOnce) {
  Open("gift");
  ADPc().OpenAd("gift");
  EXPECT_EQ(results, "gift:true ");
}

TEST_F(PublisherAds, WithoutANativeSideTheFirstRequestFails) {
  StartEngine();
  EXPECT_THAT(
      [] { ADManager::Instance().IsAdReady("gift"); },
      testing::ThrowsMessage<std::runtime_error>(testing::StrEq("AndroidManger curActivity is null !")));
}

}  // namespace
}  // namespace Varnex
