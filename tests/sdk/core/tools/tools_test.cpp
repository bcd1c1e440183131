/*
 * Tests the upload of logs kept from an earlier run, and a component that turns an object into a
 * button for a scene. The log tests write entries, restart so that they belong to a past run, and
 * upload them to a server that refuses large requests. The list of stored run ids and the saved
 * logs show what remains afterwards.
 */
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "sdk/core/tools/go_to_scene_component.h"
#include "sdk/core/tools/online_logger.h"
#include "sdk/core/user_data/data_save.h"
#include "tests/sdk/core/backend_test.h"

namespace Velkor::Tools::Scenix {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::int64_t>;

class LogUpload : public BackendTest {
 protected:
  // Ten entries are saved under id 42. Id 7 has no entries, and both outcomes below remove it from
  // the list.
  LogUpload() {
    OnlineLogger::Instance().sessionTimeStamp = 42;
    for (int i = 0; i < 10; ++i)
      OnlineLogger::Instance().OnLogReceived(std::to_string(i), "", OnlineLogger::LogType::Log);
    DataSave::Set(OnlineLogger::idStoreKey, Ids{7, 42});
    Restart();
  }

  static JSONNode LogsIn(const LoopbackServer::Request& request) {
    return Json(request.field("update").value)["data"]["logs"];
  }

  /// To a collector that takes no more than that many entries at once.
  bool Upload(int mostEntries) {
    // 413 is the HTTP status for a body that is too large.
    server.AnswerWith("*", [mostEntries](const auto& request) -> LoopbackServer::Reply {
      return {R"({"service": {"id": "a/b"}})", LogsIn(request).Count() > mostEntries ? 413 : 200};
    });
    const Promise<bool> sent;
    // Added before the upload starts, so its result can't be missed. The copy of the promise in
    // the callback shares its outcome with the one awaited.
    OnlineLogger::Instance().LogsSent.Add([sent](const JSONObject&, bool success) { sent.Resolve(success); });
    OnlineLogger::UploadSavedLogs();
    return Await(sent);
  }
};

TEST_F(LogUpload, ARunThatIsTooLargeGoesInParts) {
  EXPECT_TRUE(Upload(4));
  std::vector<int> sizes;
  for (const auto& request : server.requests()) sizes.push_back(LogsIn(request).Count());
  // 10 and 5 entries are refused, then 3, 3 and 4 are taken, which makes 10.
  EXPECT_THAT(sizes, ElementsAre(10, 5, 3, 3, 4));
  EXPECT_EQ(targets().at(2), "/services/");
  // The id from an accepted reply goes into the later targets, its slash encoded so that it stays
  // one segment.
  EXPECT_EQ(lastRequest().target, "/services/a%2Fb");
  // Entries 0 to 5 went in the two parts before.
  EXPECT_EQ(LogsIn(lastRequest())[0]["content"].ToText(), "6");
  EXPECT_FALSE(OnlineLogger::TryGetSavedLogsSession(42));
  EXPECT_EQ(DataSave::Get<Ids>(OnlineLogger::idStoreKey), Ids{});
}

TEST_F(LogUpload, ASingleEntryThatIsTooLargeFailsAndIsKept) {
  EXPECT_FALSE(Upload(0));
  EXPECT_EQ(OnlineLogger::TryGetSavedLogsSession(42)["logs"].Count(), 10);
  EXPECT_EQ(DataSave::Get<Ids>(OnlineLogger::idStoreKey), Ids{42});
}

using SceneButton = EngineTest;

TEST_F(SceneButton, AnObjectBecomesAButtonThatLoadsItsScene) {
  const int next = engine::Scenes::Register({"Next", [](engine::SceneObject&) {}});
  auto& object = NewObject();
  object.Add<engine::ui::Widget>();
  object.Add<Services::DevTools::SceneNavigation::Scenix::GoToSceneComponent>().TargetSceneName = "Next";
  // The component adds the button while frames run; the test adds none itself.
  RunFrames();
  object.Require<engine::ui::Button>().OnClick.Invoke();
  RunFrames();
  EXPECT_EQ(engine::Scenes::activeIndex(), next);
}

}  // namespace
}  // namespace Velkor::Tools::Scenix
