/*
 * Puts the daily-reward series, the wallets and the series' pop-ups on a developer's page. The
 * container component is handed an empty column and a row template to fill it with, and the
 * pop-ups are built on the root, outside the page's screen.
 */
#include "content/scenes/daily_rewards_test_scene.h"

#include "content/services/currency_look.h"
#include "content/services/daily_reward_templates.h"
#include "content/services/service_looks.h"
#include "content/ui/builders.h"
#include "sdk/progression/daily_rewards/template/custom_daily_reward_popups.h"
#include "sdk/progression/daily_rewards/template/custom_daily_rewards_container_component.h"

namespace content {
namespace {

using Velkor::Template::DailyRewards::CustomDailyRewardsContainerComponent;

void Build(engine::SceneObject& root) {
  const Box screen = DeveloperScreen(root, "DailyRewardsTest", "DAILY REWARDS TEST");
  // Found by name, so this relies on DeveloperScreen calling its heading Title.
  const Box title(*screen.object().FindChild("Title"));
  // What a restore pays is seen leaving the wallets.
  Wallets(screen);

  // Room for seven rows of 92 with six gaps of 10: 644 + 60 = 704.
  const Box rows = Column(screen, "DailyRewards", 10).Sized(420, 7 * 92 + 6 * 10).Below(title, 20);
  // Off the middle, to leave the console's button at the left edge clear.
  rows.widget().SetPosition(rows.widget().position() + engine::Vec2(24, 0));
  rows.object().Require<ui::RowLayout>()._alignment = ui::kTop;
  auto& series = screen.Add<CustomDailyRewardsContainerComponent>();
  series.DailyRewardsContainer = rows.object();
  series.DailyRewardPrefab = DailyRewardRowTemplate();
  series.ClaimAllPopup = BuildDailyClaimAllPopup(root);
  series.ResetOrRestoreContainer = BuildDailyResetOrRestore(root);
}

}  // namespace

engine::Template DailyRewardsTestScene() { return {"DailyRewardsTest", Build}; }

}  // namespace content
