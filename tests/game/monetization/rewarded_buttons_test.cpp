/*
 * Checks that rewarded buttons appear only while the publisher has their ad ready. One part puts a
 * lock component on a button and clicks it; the other lets an ADController match placements to
 * buttons through its table. The scripted publisher decides which placements are ready, and a test
 * sets that before it creates the components that ask.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/meta/ads/ad_controller.h"
#include "game/meta/ads/rewarded_button_lock.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_publisher.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::ui::Button;
using engine::ui::CanvasGroup;

class RewardedButtons : public EngineTest {
 protected:
  template <class Lock>
  SceneObject& NewButton() {
    SceneObject& object = NewObject();
    object.Add<Button>();
    object.Add<CanvasGroup>();
    // The lock goes on last, when the button and the canvas group it works with are already in
    // place.
    return object.Add<Lock>().object();
  }

  ScriptedPublisher publisher;
};

TEST_F(RewardedButtons, AreOfferedOnlyWhenTheirAdIsReady) {
  SceneObject& retry = NewButton<RewardedDailyChanceButtonLock>();
  SceneObject& keys = NewButton<RewardedGetKeyButtonLock>();
  EXPECT_EQ(retry.Require<CanvasGroup>().alpha(), 1);
  // Once clicked, the retry button goes away, while the keys button stays and can be used again.
  for (const SceneObject* button : {&retry, &keys}) button->Require<Button>().OnClick.Invoke();
  EXPECT_FALSE(retry.active());
  EXPECT_TRUE(keys.active());

  publisher.notReady = {"fast_mfzs", "gift_mfzs"};
  // The two locks hide differently: this one turns its button fully transparent, the next
  // deactivates the whole object.
  EXPECT_EQ(NewButton<RewardedDailyChanceButtonLock>().Require<CanvasGroup>().alpha(), 0);
  EXPECT_FALSE(NewButton<RewardedGetKeyButtonLock>().active());
}

TEST_F(RewardedButtons, AScreensTableShowsThoseThatAreReady) {
  SceneObject& ready = NewObject("Ready");
  SceneObject& late = NewObject("Late");
  ready.SetActive(false);
  publisher.notReady = {"late"};
  // The table has three placements for two buttons, and the one left over must do no harm. The
  // first button starts inactive, so only the controller can have shown it.
  NewObject().Add<ADController>().DicAllRewardedButton =
      ADController::MyDictionary::FromLists({"skin", "late", "without a button"}, {ready, late});
  RunFrames();
  EXPECT_TRUE(ready.active());
  EXPECT_FALSE(late.active());
  EXPECT_EQ(CountLogged("skin Ready"), 1);
}

}  // namespace
}  // namespace game
