/*
 * Drives the cross-promotion manager from a scripted list through download, playback, display and
 * click. A test scripts the list and the media on a loopback server, starts a manager for some
 * formats and waits for its player or its readiness. It then looks at the media folder, the log
 * and the requests received. Files and views go by an id of slug, format and creative joined with
 * "$", as in "sky$banner_728_90$c1". Lists are cached beyond a restart, so tests that loop over
 * cases remove the cached entry before starting the next manager.
 */
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/host/native_bridge.h"
#include "engine/render/render_texture.h"
#include "engine/storage/files.h"
#include "engine/video/video_encoder.h"
#include "engine/video/video_player.h"
#include "foundation/cache/data_cache.h"
#include "sdk/monetization/cross_promotion/cross_promotion_manager.h"
#include "sdk/monetization/native_names.h"
#include "tests/sdk/monetization/cross_promotion/cross_promotion_test.h"
#include "tests/support/analytics_log.h"

namespace Velkor::Services::CrossPromotion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Reply = LoopbackServer::Reply;

constexpr auto kSquare = CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434;
constexpr auto kBanner = CROSSPROMOTION_FORMAT::BANNER_728_90;

/// A few frames of one colour, without sound.
engine::VideoRecipe Clip() {
  // Three pictures at ten a second make a clip of 0.3 seconds, enough for a player to prepare a
  // first picture.
  engine::VideoRecipe recipe{.framesPerSecond = 10};
  for (int i = 0; i < 3; ++i)
    recipe.pictures.emplace_back(engine::IVec2(16, 16), engine::Color{0.2f, 0.6f, 0.3f, 1});
  return recipe;
}

class Manager : public CrossPromotionTest {
 protected:
  // Runs before each test body, so that the first manager started already finds the shipped lists
  // gone.
  Manager() {
    UseBackendAlone();
    // Purchases never start in this edition, and the facade says so each time that no-ads is asked about.
    AllowError("IAPManagerNot initialized");
  }

  /// The shipped lists answer before a backend on loopback can.
  void UseBackendAlone() {
    for (const auto format : {kSquare, kBanner, CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570}) {
      std::filesystem::remove(host().assets / "streaming" / CrossPromotionController::FileOf(format));
    }
  }

  // The texture and the formats are set before the frames run, so that the manager has them when
  // it starts. An empty list of formats starts a manager that preloads nothing, which suits tests
  // that count requests. The manager belongs to its object, and a test that needs a fresh one
  // destroys that object first.
  CrossPromotionManager& StartManager(std::vector<CROSSPROMOTION_FORMAT> formats) {
    auto& manager = NewObject("CrossPromo").Add<CrossPromotionManager>();
    manager.texture = std::make_shared<engine::RenderTexture>(engine::IVec2(8, 8));
    manager.preloadFormats = std::move(formats);
    RunFrames(2);
    return manager;
  }

  std::filesystem::path Medias() { return host().dataFolder() / CrossPromotionManager::MEDIAS_FOLDER; }

  /// Every file that the run has written with ".mp4" in its name, wherever it is.
  std::vector<std::string> Videos() {
    // The search covers the whole data folder and not just the media folder, so a slug such as
    // "../up" that led one level up would be found. Matching inside the name also catches a
    // partial file with a further ending.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(host().dataFolder())) {
      const std::string name = entry.path().filename().string();
      if (name.find(".mp4") != std::string::npos) found.push_back(name);
    }
    return found;
  }

  /// What the player was pointed at once the manager has made one.
  std::string PlayerUrl(CrossPromotionManager& manager) {
    // The player appears some frames after the manager starts, once it is settled whether a file
    // or an address is played. Its address is therefore the outcome of the download: a path in the
    // media folder, or the clip's address when it has to be streamed.
    WaitUntil([&] { return manager.object().Get<engine::VideoPlayer>() != nullptr; });
    return manager.object().Get<engine::VideoPlayer>()->url;
  }
};

TEST_F(Manager, AVideoIsDownloadedWholeOrNotAtAll) {
  struct Case {
    std::string slug;
    Reply reply;
    bool kept;
  };
  const Case cases[] = {
      {"whole", {.body = "clip"}, true},
      {"missing", {.body = "gone", .status = 404}, false},
      {"cut", {.body = std::string(4096, 'c'), .delivery = Reply::Delivery::CutShort}, false},
      // A slug of the backend's cannot lead out of the folder.
      {"../up", {.body = "clip"}, false},
      {"sub\\dir", {.body = "clip"}, false},
      {std::string("nul\0x", 5), {.body = "clip"}, false},
  };
  for (const auto& [slug, reply, kept] : cases) {
    Restart();
    // The list of the case before would otherwise answer from the cache, and this case's slug
    // would not be seen.
    DataCache::RemoveOne(CrossPromotionController::CacheKeyOf(kSquare));
    // The log runs on across the cases, so the general message is counted from here. The message
    // with the full path further down needs no such base, since the file name differs from case to
    // case.
    const int saved = CountLogged("Download saved to: ");
    const std::string nul(1, '\0');
    // The address gets a harmless name while the record keeps the raw slug: "../up" is served as
    // "/.._up.mp4" and "sub\dir" as "/sub_dir.mp4". The server can then deliver the clip, and what
    // is tested is the file name made from the slug.
    std::string path = slug;
    for (const std::string& unsafe : {std::string("/"), std::string("\\"), nul})
      path = engine::Replaced(path, unsafe, "_");
    const std::string clip = server.url("/" + path + ".mp4");
    // Cutting off the server's own address leaves the path, which is what the server matches
    // answers by.
    server.Answer(clip.substr(server.url().size()), reply);
    // Backslashes are doubled before the zero byte is written as an escape. The other way round,
    // the backslash of that escape would be doubled too, and the record would hold the text of the
    // escape in place of the zero byte.
    const std::string inJson = engine::Replaced(engine::Replaced(slug, "\\", "\\\\"), nul, "\\u0000");
    AnswerApps(App(inJson, 1, "video_square_404_434", clip));
    auto& manager = StartManager({kSquare});

    // The name is made of slug, format and creative id, with "$" between them and the ending of
    // the clip.
    const std::string file = slug + "$video_square_404_434$c1.mp4";
    // Played from its file once it is there, and streamed otherwise.
    EXPECT_EQ(PlayerUrl(manager), kept ? (Medias() / file).string() : clip) << slug;
    EXPECT_EQ(Videos(), kept ? std::vector{file} : std::vector<std::string>()) << slug;
    // A missing file reads as "none", so this tells a clip that is absent from one that is there
    // with other contents.
    EXPECT_EQ(engine::ReadFile(Medias() / file).value_or("none"), kept ? "clip" : "none");
    EXPECT_EQ(CountLogged("Download saved to: ") - saved, kept ? 1 : 0);
    // Written as the log has always written it.
    const std::string logged = engine::Replaced((Medias() / file).string(), "/", "\\");
    EXPECT_EQ(CountLogged("Download saved to: " + logged), kept ? 1 : 0);
    // Both the files and the manager go before the next case, because a finished video left in the
    // folder could serve as a fallback for a failed download.
    std::filesystem::remove_all(Medias());
    manager.object().Destroy();
    RunFrames();
  }
}

TEST_F(Manager, WhatARunStoppedInTheMiddleOfADownloadLeftIsClearedAway) {
  // A run that the system ended while a video came leaves the part it had written, under the download's name.
  engine::WriteFile(Medias() / ".download-7.part", std::string(4096, 'c'));
  // The list below names "sky" alone, yet this file must stay: clearing away removes the
  // unfinished part and not an earlier complete video.
  engine::WriteFile(Medias() / "hop$video_square_404_434$c1.mp4", "an earlier clip");
  server.Answer("/clip.mp4", {.body = "clip"});
  AnswerApps(App("sky", 1, "video_square_404_434", server.url("/clip.mp4")));
  auto& manager = StartManager({kSquare});
  EXPECT_EQ(PlayerUrl(manager), (Medias() / "sky$video_square_404_434$c1.mp4").string());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(Medias()))
    left.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::ranges::sort(left);
  EXPECT_THAT(left, ElementsAre("hop$video_square_404_434$c1.mp4", "sky$video_square_404_434$c1.mp4"));
}

TEST_F(Manager, AFailedDownloadFallsBackOnAnEarlierOne) {
  // An empty `played` means that no earlier file qualifies and the player is pointed at the clip's
  // address instead.
  struct Case {
    std::string earlier;
    std::string played;
  };
  const Case cases[] = {
      {"hop$video_square_404_434$c1.mp4", "hop$video_square_404_434$c1.mp4"},
      // Neither a name without its parts nor an application that is no longer listed is taken.
      {"hop_video_square_404_434.mp4", ""},
      {"gone$video_square_404_434$c1.mp4", ""},
  };
  for (const auto& [earlier, played] : cases) {
    Restart();
    // Restarting keeps both the cached list and the media folder, so each is emptied before this
    // case puts its own earlier file in place.
    DataCache::RemoveOne(CrossPromotionController::CacheKeyOf(kSquare));
    std::filesystem::remove_all(Medias());
    engine::WriteFile(Medias() / earlier, "clip");
    // With weights 1 and 0 the draw falls on "sky", whose clip cannot be fetched. "hop" is not
    // drawn but is listed, and that is what lets its earlier file be played.
    AnswerApps(App("sky", 1, "video_square_404_434", server.url("/missing.mp4")) + "," + App("hop", 0));
    auto& manager = StartManager({kSquare});
    EXPECT_EQ(PlayerUrl(manager), played.empty() ? server.url("/missing.mp4") : (Medias() / played).string())
        << earlier;
    manager.object().Destroy();
    RunFrames();
  }
}

TEST_F(Manager, OneFileIsDownloadedOnceForEveryCaller) {
  // The reply waits for the test, so that the download is certainly under way meanwhile.
  auto release = std::make_shared<std::atomic<bool>>(false);
  // The wait is limited to 1000 steps of 10 ms, about ten seconds, so a test that fails before the
  // release does not hang the server. The flag is shared by pointer because the handler may
  // outlive the test body.
  server.AnswerWith("/slow.mp4", [release](const LoopbackServer::Request&) {
    for (int i = 0; i < 1000 && !*release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Reply{.body = "clip"};
  });
  AnswerApps(App("sky", 1, "video_square_404_434", server.url("/slow.mp4")));
  StartManager({kSquare});
  // The manager picks its record once the list has arrived. Before that there is no current
  // promotion to pass to the download.
  WaitUntil([] { return CrossPromotionController::CurrentPromotion("video_square_404_434") != nullptr; });
  const auto record = CrossPromotionController::CurrentPromotion("video_square_404_434");
  const auto first = CrossPromotionManager::DownloadCrossPromoLocally(*record);
  EXPECT_TRUE(first.pending());
  // A second call during the download gets the very same promise, which is how the callers share
  // one transfer.
  EXPECT_EQ(first, CrossPromotionManager::DownloadCrossPromoLocally(*record));
  *release = true;
  Await(first);
  EXPECT_TRUE(CrossPromotionManager::DownloadCrossPromoLocally(*record).resolved())
      << "a file that is there is kept";
  // One request covers the manager's own preload and the three calls made here.
  EXPECT_EQ(std::ranges::count(targets(), "/slow.mp4"), 1);

  // A record without the format's chosen creative has nothing to download, and says so.
  const CrossPromotionModel other(Json(engine::Replaced(App("hop", 1), R"("c1")", R"("c2")")), kSquare);
  EXPECT_EQ(AwaitError(CrossPromotionManager::DownloadCrossPromoLocally(other)),
            "The given key was not present in the dictionary in CrossPromoCurrentCreativesIdBeforeInit or "
            "crossPromoModel.Creatives");
  EXPECT_FALSE(std::filesystem::exists(Medias() / "hop$video_square_404_434$c1.mp4"));
}

TEST_F(Manager, APromotionPreparedAgainWhileItsVideoComesKeepsOnePlayer) {
  auto release = std::make_shared<std::atomic<bool>>(false);
  // The clip is encoded once, when the answer is set up, and must be a real video, since the test
  // later waits for a player to become ready.
  server.AnswerWith("/slow.mp4",
                    [release, clip = engine::EncodeVideo(Clip())](const LoopbackServer::Request&) {
                      for (int i = 0; i < 1000 && !*release; ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                      return Reply{.body = clip};
                    });
  AnswerApps(App("sky", 1, "video_square_404_434", server.url("/slow.mp4")));
  auto& manager = StartManager({kSquare});
  WaitUntil([] { return CrossPromotionController::CurrentPromotion("video_square_404_434") != nullptr; });
  // As views that are enabled while the video is still on its way ask for it.
  for (int i = 0; i < 3; ++i) {
    // Each call is refused at once instead of waiting for the held download, yet each may prepare
    // the promotion again. Those repeated preparations are what could leave more than one player
    // behind.
    EXPECT_EQ(AwaitError(manager.CheckAndShowCrossPromo(kSquare)), "No crossPromo locally found");
  }
  *release = true;
  // Until every player made has its first picture, as a player that serves no view is let go then.
  WaitUntil([&] {
    // Readiness alone is too early a sign: one player may be ready while a spare one is still
    // preparing and has not been let go.
    return manager.IsCrossPromoReady(kSquare) &&
           std::ranges::all_of(manager.object().GetAllInChildren<engine::VideoPlayer>(),
                               [](const auto& player) { return player->prepared() || player->failed(); });
  });
  RunFrames(2);
  EXPECT_EQ(manager.object().GetAllInChildren<engine::VideoPlayer>().size(), 1u);
  EXPECT_THAT(CrossPromotionManager::PreparedIdsOf(kSquare), ElementsAre("sky$video_square_404_434$c1"));
  EXPECT_TRUE(Await(manager.CheckAndShowCrossPromo(kSquare)));
}

TEST_F(Manager, AClickTellsTheTrackerWhoSentThePlayerAndOpensTheStore) {
  AnalyticsLog analytics(*this);
  std::vector<std::string> storePages;
  // Stands in for the platform's store call and keeps its first argument, the address of the store
  // page, so that the test can read what would have been opened.
  engine::NativeBridge::Provide(sdk::native::kAppStoreClass, sdk::native::kOpenInAppStore,
                                [&](const engine::NativeArguments& call) {
                                  storePages.push_back(std::get<std::string>(call.at(0)));
                                  return engine::NativeValue();
                                });
  server.Answer("/click", {"{}"});
  const std::string banner = App("sky", 1, "banner_728_90", "https://media.velkor.invalid/b.png");
  // The tracking link is pointed at the loopback server, which lets the test read the click's full
  // address. A banner is used, so no video has to be prepared.
  AnswerApps(engine::Replaced(banner, "https://track.invalid/sky", server.url("/click")));
  auto& manager = StartManager({kBanner});
  WaitUntil([] { return CrossPromotionManager::UIManagerOf("sky$banner_728_90$c1") != nullptr; });
  EXPECT_TRUE(manager.IsCrossPromoReady(kBanner));

  // The second argument names the place of display and comes back as the location in the analytics
  // line.
  const auto shown = Await(manager.CheckAndShowCrossPromo(kBanner, "menu"));
  EXPECT_EQ(shown->LoadedCrossPromoId, "sky$banner_728_90$c1");
  EXPECT_THAT(analytics.Take("print"), ElementsAre("print CP banner_728_90=1 location:menu name:sky game"));

  // The overlay starts inactive, so finding it active afterwards shows that the click switched it
  // on. The click also stops the engine's time while the player is away.
  auto& overlay = NewObject("Resume");
  overlay.SetActive(false);
  manager.ClickGoToStore(*shown, shown->LoadedCrossPromoId, &overlay);
  EXPECT_TRUE(overlay.active());
  EXPECT_EQ(engine::Time::scale(), 0);
  // The tracker's request leaves in the background, so it must have arrived before the last
  // request is read.
  WaitUntil(
      [&] { return std::ranges::count_if(targets(), [](auto& t) { return t.starts_with("/click"); }) == 1; });
  // The site id joins this application's slug, the format and the promotion's id with "$". As the
  // id itself starts with slug and format, "banner_728_90" occurs twice.
  EXPECT_THAT(
      lastRequest().target,
      testing::MatchesRegex(R"(/click\?advertising_id=scripted-device&site_id=frelto\$banner_728_90\$sky\$)"
                            R"(banner_728_90\$c1&remote_click_id=[0-9a-f-]{36})"));
  EXPECT_THAT(storePages, ElementsAre("market://details?id=com.velkor.sky"));
  // The time scale is shared by the whole engine, so it is put back for whatever runs next.
  engine::Time::SetScale(1);
}

TEST_F(Manager, AFailedListIsAskedForAgainByTheNextPreparation) {
  AnswerError(kRoute, 500);
  // No format is preloaded, so the manager asks for nothing by itself and the requests counted
  // below come from the calls to `Init`.
  auto& manager = StartManager({});
  const auto asked = [&] { return std::ranges::count(targets(), std::string(kRoute)); };
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_THAT(AwaitError(manager.Init(kBanner)), testing::Not("(resolved)"));
    EXPECT_EQ(asked(), attempt) << "the failure is not kept";
  }

  AnswerApps(App("sky", 1, "banner_728_90", "https://media.velkor.invalid/b.png"));
  Await(manager.Init(kBanner));
  // The two failures and the first success make three requests. This second call after the success
  // is served from the list already held, so the count stays at three.
  Await(manager.Init(kBanner));
  EXPECT_EQ(asked(), 3) << "a list once had is kept";
  EXPECT_TRUE(manager.IsCrossPromoReady(kBanner));
}

TEST_F(Manager, AVideoThatCannotBePlayedAnywhereIsNeverShown) {
  // The download itself succeeds, as the server answers normally. The fault shows up when the
  // player opens the stored file.
  server.Answer("/spoiled.mp4", {.body = "these bytes are no clip"});
  AnswerApps(App("sky", 1, "video_square_404_434", server.url("/spoiled.mp4")));
  auto& manager = StartManager({kSquare});
  EXPECT_EQ(PlayerUrl(manager), (Medias() / "sky$video_square_404_434$c1.mp4").string());
  WaitUntil([&] { return manager.object().Get<engine::VideoPlayer>()->failed(); });
  EXPECT_EQ(CountLogged("cannot be played"), 1);
  EXPECT_FALSE(manager.IsCrossPromoReady(kSquare));
  EXPECT_EQ(AwaitError(manager.CheckAndShowCrossPromo(kSquare)), "No crossPromo locally found");
}

TEST_F(Manager, AVideoFileThatCannotBePlayedIsFetchedAgainOnTheNextRun) {
  // As a captive portal or a failing media host might answer: a page in place of the clip, or nothing.
  const std::string file = "sky$video_square_404_434$c1.mp4";
  // The first body has contents that are no video, the second has none at all. Both arrive as
  // complete downloads and so reach the disk.
  for (const std::string& spoiled : {std::string("<html>Sign in to the network</html>"), std::string()}) {
    Restart();
    UseBackendAlone();
    DataCache::RemoveOne(CrossPromotionController::CacheKeyOf(kSquare));
    std::filesystem::remove_all(Medias());
    const std::string clip = server.url("/clip.mp4");
    server.Answer("/clip.mp4", {.body = spoiled});
    AnswerApps(App("sky", 1, "video_square_404_434", clip));
    auto& manager = StartManager({kSquare});
    EXPECT_EQ(PlayerUrl(manager), (Medias() / file).string());
    WaitUntil([&] { return manager.object().Get<engine::VideoPlayer>()->failed(); });
    // The spoiled file is removed after the player reports its failure, so a few frames pass
    // before the folder is checked.
    RunFrames(2);
    EXPECT_FALSE(std::filesystem::exists(Medias() / file)) << "what is no clip is not kept";
    // Within the run it is not fetched again, however often it is asked for.
    const auto fetched = [&, before = std::ranges::count(targets(), std::string("/clip.mp4")) - 1] {
      return std::ranges::count(targets(), std::string("/clip.mp4")) - before;
    };
    EXPECT_EQ(AwaitError(manager.CheckAndShowCrossPromo(kSquare)), "No crossPromo locally found");
    // Gives a fetch set off by the refused call time to reach the server before the count is read.
    RunFrames(5);
    EXPECT_EQ(fetched(), 1);

    // The next run fetches it again, and plays it once the host has mended it.
    const std::string good = engine::EncodeVideo(Clip());
    server.Answer("/clip.mp4", {.body = good});
    Restart();
    UseBackendAlone();
    auto& again = StartManager({kSquare});
    WaitUntil([&] { return again.IsCrossPromoReady(kSquare); });
    EXPECT_EQ(fetched(), 2);
    EXPECT_TRUE(Await(again.CheckAndShowCrossPromo(kSquare)));
    // Comparing the bytes shows that the mended clip replaced the spoiled one on disk, and that it
    // is not merely being streamed.
    EXPECT_EQ(engine::ReadFile(Medias() / file).value_or(""), good);
    again.object().Destroy();
    RunFrames();
  }
}

TEST_F(Manager, WhatCannotBeShownIsRefusedInWords) {
  // With no manager in the scene the lookup gives null and logs a message instead of creating one.
  EXPECT_EQ(CrossPromotionManager::Instance(), nullptr);
  EXPECT_EQ(CountLogged("You should have put this script to a GameObject"), 1);

  // An empty list, and then a record without medias for its format.
  AnswerApps("");
  auto& manager = StartManager({kBanner});
  EXPECT_EQ(CrossPromotionManager::Instance(), &manager);
  EXPECT_EQ(AwaitError(manager.CheckAndShowCrossPromo(kBanner)), "No cross promotions");
  AnswerApps(App("bare", 1, "popup"));
  // The new answer has a record, but an empty list that arrived properly counts as a list, so
  // preparing again does not ask the backend.
  manager.Init(kBanner);
  EXPECT_EQ(AwaitError(manager.CheckAndShowCrossPromo(kBanner)), "No cross promotions") << "the list is kept";
  EXPECT_EQ(AwaitError(manager.CheckAndShowCrossPromo(kSquare)), "No cross promotions");
  // An id that no view was prepared for is refused with the id in the message.
  EXPECT_EQ(AwaitError(manager.ShowCrossPromoPrintEvent("x$y$z")), "No crossPromo UI for id : x$y$z");

  Restart();
  UseBackendAlone();
  // This record has medias for the square video alone. It can be drawn for the banner, since its
  // weight is 1, but has no creative to show there, hence a different refusal from that for an
  // empty list.
  AnswerApps(App("bare", 1));
  auto& again = StartManager({kBanner});
  WaitUntil([] { return CrossPromotionController::CurrentPromotion("banner_728_90") != nullptr; });
  EXPECT_FALSE(again.IsCrossPromoReady(kBanner));
  EXPECT_EQ(AwaitError(again.CheckAndShowCrossPromo(kBanner)), "No crossPromo id for format : BANNER_728_90");

  // A second manager leaves the first in charge.
  const engine::Ref<CrossPromotionManager> second = &NewObject("Second").Add<CrossPromotionManager>();
  RunFrames(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(CrossPromotionManager::Instance(), &again);
}

}  // namespace
}  // namespace Velkor::Services::CrossPromotion
