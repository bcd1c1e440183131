/*
 * Builds a developer screen with two lists, one above the other: the achievements, and rows for
 * setting their values. The code makes only the empty columns and the row templates, and hands
 * both to two container components on the screen. Each part is placed below the one before it, so
 * they must be made from the top down.
 */
#include "content/scenes/achievements_test_scene.h"

#include "content/services/achievement_templates.h"
#include "content/services/service_looks.h"
#include "content/ui/builders.h"
#include "sdk/progression/achievements/template/custom_achievement_popup_component.h"
#include "sdk/progression/achievements/template/custom_achievement_setters.h"
#include "sdk/progression/achievements/template/custom_achievements_container_component.h"

namespace content {
namespace {

using Velkor::Template::Achievements::CustomAchievementsContainerComponent;
using Velkor::Template::Achievements::CustomAchievementsSetterContainerComponent;

constexpr float kListWidth = 420;
/// Off the middle, to leave the console's button at the left edge clear.
constexpr float kListShift = 24;

// Both lists have a fixed height and align their rows to the top, so a list that is not full
// leaves its space at the bottom.
Box List(const Box& screen, std::string name, float spacing, float height) {
  const Box list = Column(screen, std::move(name), spacing).Sized(kListWidth, height);
  list.object().Require<ui::RowLayout>()._alignment = ui::kTop;
  return list;
}

void Build(engine::SceneObject& root) {
  const Box screen = DeveloperScreen(root, "AchievementsTest", "ACHIEVEMENTS TEST");
  // Looks the title up by name and needs it to exist, since the result is used without a test.
  const Box title(*screen.object().FindChild("Title"));

  // Room for four rows of 100 with three gaps of 10, which is 430. The gap must match the spacing
  // passed before it.
  const Box achievements = List(screen, "Achievements", 10, 4 * 100 + 3 * 10).Below(title, 20);
  // Comes after Below, because it adds to the position already set there, and moves the list
  // sideways only.
  achievements.widget().SetPosition(achievements.widget().position() + engine::Vec2(kListShift, 0));
  auto& list = screen.Add<CustomAchievementsContainerComponent>();
  list.AchievementsContainer = achievements.object();
  list.AchievementPrefab = AchievementRowTemplate();
  list.Popup = BuildAchievementPopup(root);

  const Text caption = Text::Literal(screen, "SettersTitle", "SET A VALUE", theme::kSmall)
                           .Colored(theme::kMuted)
                           .Below(achievements, 14);
  // Four rows of 60 and three gaps of 8 make 264.
  const Box setters = List(screen, "Setters", 8, 4 * 60 + 3 * 8).Below(caption, 10);
  auto& setterList = screen.Add<CustomAchievementsSetterContainerComponent>();
  setterList.AchievementSettersContainer = setters.object();
  setterList.AchievementSetterPrefab = AchievementSetterRowTemplate();
}

}  // namespace

engine::Template AchievementsTestScene() { return {"AchievementsTest", Build}; }

}  // namespace content
