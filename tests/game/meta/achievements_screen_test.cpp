/*
 * Works the developers' achievement screen through its rows, setter fields and pop-up, and
 * compares what is drawn with what the controllers hold. A value typed into a setter changes the
 * stored achievement but not the row already drawn; a row's pop-up takes the current threshold
 * when it is clicked. Later tests build lists by hand to see what happens without a template, a
 * component, thresholds or a catalogue. Rows are addressed by their index in the catalogue, from
 * 0, with the same index for the achievement and its setter.
 */
#include "content/services/achievement_templates.h"
#include "engine/console/console.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/probe.h"
#include "engine/ui/widget.h"
#include "sdk/progression/achievements/achievements_controller.h"
#include "sdk/progression/achievements/template/custom_achievement_component.h"
#include "sdk/progression/achievements/template/custom_achievement_popup_component.h"
#include "sdk/progression/achievements/template/custom_achievement_setters.h"
#include "sdk/progression/achievements/template/custom_achievements_container_component.h"
#include "sdk/shop/shop_controller.h"
#include "tests/game/game_test.h"

namespace {

using engine::SceneObject;
using engine::ui::IsShown;
using engine::ui::TextOf;
using Velkor::AchievementsController;
using Velkor::Services::MetaGame::Shop::ShopController;
using Velkor::Template::Achievements::CustomAchievementsContainerComponent;
using Velkor::Template::Achievements::CustomAchievementsSetterContainerComponent;

/// The developers' achievement screen over the shipped catalogue, whose "races_won" holds a ticket on its
/// first threshold.
class AchievementsScreen : public GameTest {
 protected:
  // The list has to be in a loaded scene. A row belongs to its launch, so it is looked up again
  // after each one.
  static SceneObject& Row(std::string_view list, int index) {
    return engine::Scenes::FindObject(list)->Child(index);
  }
  static engine::Vec2 CentreOf(SceneObject& object) {
    return engine::ui::Widget::Of(object).windowRect().centre();
  }
  /// Whether the pop-up's claim button takes a tap, and looks it.
  static bool ClaimOffered() { return engine::ui::CanTap("AchievementPopup/ClaimButton"); }
  /// A press and release where the button is, whether it takes them or not.
  void PressClaim() {
    Tap(engine::ui::CentreOf("AchievementPopup/ClaimButton"));
    RunSeconds(.5);
  }
  static std::string Text(SceneObject& row, std::string_view label) {
    return row.FindDescendant(label)->Require<engine::ui::Label>().text();
  }
  void TapRow(int index) {
    Tap(CentreOf(Row("Achievements", index)));
    RunSeconds(.5);
  }
  /// Types into the setter row of that achievement, and presses its button.
  void SetValue(int index, const std::string& text) {
    SceneObject& setter = Row("Setters", index);
    SceneObject& field = *setter.FindChild("ValueField");
    Tap(CentreOf(field));
    // The length is read once, before the first Backspace; asking again in the loop would count a
    // text that is growing shorter.
    for (std::size_t i = field.Require<engine::ui::InputField>().text().size(); i > 0; --i) {
      TapKey(engine::Key::Backspace);
    }
    Type(text);
    Tap(CentreOf(*setter.FindChild("SetButton")));
    RunFrames(3);
  }
  int UserValue(const std::string& id) { return Await(AchievementsController::GetOne(id))->UserValue; }
  // The prize for the first "races_won" threshold, so this tells whether a claim was paid out, and
  // how often.
  int HeadStarts() { return Await(ShopController::GetProduct("boosts", "head_start"))->Quantity; }
};

TEST_F(AchievementsScreen, EachRowShowsTheNextThresholdOnceAndARestartRedrawsIt) {
  Launch("AchievementsTest");
  struct Case {
    const char* name;
    const char* progress;
  };
  const Case before[] = {{"Rooftop champion", "0 / 1"},
                         {"Skyline climber", "0 / 10"},
                         {"Cable rider", "0 / 20"},
                         {"Daily regular", "0 / 3"}};
  ASSERT_EQ(engine::Scenes::FindObject("Achievements")->childCount(), 4);
  ASSERT_EQ(engine::Scenes::FindObject("Setters")->childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Text(Row("Achievements", i), "Name"), before[i].name);
    EXPECT_EQ(Text(Row("Achievements", i), "Progress"), before[i].progress);
    EXPECT_EQ(Text(Row("Setters", i), "Name"), before[i].name);
  }

  // 25 passes the first threshold of 20, which logs one reward; the row keeps its old text because
  // nothing redraws it.
  SetValue(2, "25");
  EXPECT_EQ(UserValue("zip_lines"), 25);
  EXPECT_EQ(CountLogged("Got reward : True"), 1);
  EXPECT_EQ(Text(Row("Achievements", 2), "Progress"), "0 / 20") << "a row is drawn once";

  Launch("AchievementsTest");
  SceneObject& row = Row("Achievements", 2);
  EXPECT_EQ(Text(row, "Progress"), "25 / 100");
  // The next threshold is 100, so 25 fills a quarter of the bar.
  EXPECT_FLOAT_EQ(row.FindDescendant("Fill")->Require<engine::ui::Image>().fillAmount(), .25f);
}

TEST_F(AchievementsScreen, TheConsolesResetDataDrawsTheListAgainFromWhatIsStored) {
  // Set before the launch, so that the console is there with its log button.
  host().deviceInfo.debugBuild = true;
  Launch("AchievementsTest");
  SetValue(2, "25");
  EXPECT_EQ(Text(Row("Achievements", 2), "Progress"), "0 / 20");

  TapOn("Button Log");
  auto& console = Find<engine::console::Console>();
  console.toolbar().Find("Commands")->Press();
  // In spite of its name this does not wipe the value: the row comes back with 25, now measured
  // against the next threshold.
  console.view().root().Find("Reset Data")->Press();
  RunSeconds(.5);
  EXPECT_EQ(Text(Row("Achievements", 2), "Progress"), "25 / 100");
}

TEST_F(AchievementsScreen, AClaimInThePopupGrantsThePrizeAndTheNextClickShowsTheNextThreshold) {
  Launch("AchievementsTest");
  TapRow(0);
  ASSERT_TRUE(IsShown("AchievementPopup"));
  EXPECT_EQ(TextOf("AchievementPopup/Title"), "Rooftop champion");
  EXPECT_EQ(TextOf("AchievementPopup/Description"), "Win your first race.");
  EXPECT_FALSE(ClaimOffered());
  // The value is still 0, so the press must neither claim nor close the pop-up.
  PressClaim();
  EXPECT_TRUE(IsShown("AchievementPopup")) << "a ticket is not enough: the value must reach the threshold";
  TapOn("AchievementPopup/CloseButton", .5);
  EXPECT_FALSE(IsShown("AchievementPopup"));
  EXPECT_EQ(CountLogged("User Cancelled"), 1);

  // 1 reaches the first threshold, and with the ticket it holds, the claim opens.
  SetValue(0, "1");
  TapRow(0);
  EXPECT_TRUE(ClaimOffered());
  TapOn("AchievementPopup/ClaimButton", .5);
  EXPECT_FALSE(IsShown("AchievementPopup"));
  EXPECT_EQ(CountLogged("Calimed reward"), 1);
  EXPECT_EQ(HeadStarts(), 1);

  // The same row now leads to the threshold of five, though its own text was not redrawn. The
  // value is still 1, so a second press must not pay out again.
  TapRow(0);
  EXPECT_EQ(TextOf("AchievementPopup/Description"), "Win five races.");
  EXPECT_FALSE(ClaimOffered());
  PressClaim();
  EXPECT_TRUE(IsShown("AchievementPopup"));
  EXPECT_EQ(HeadStarts(), 1);
  TapOn("AchievementPopup/CloseButton", .5);

  // Past the last threshold, which holds no ticket: it is shown, and cannot be claimed.
  SetValue(0, "30");
  TapRow(0);
  EXPECT_EQ(TextOf("AchievementPopup/Description"), "Win twenty-five races.");
  EXPECT_FALSE(ClaimOffered());
  PressClaim();
  EXPECT_TRUE(IsShown("AchievementPopup"));
  // The outfit must not have been handed out by the refused press, however far the value lies past
  // the threshold.
  EXPECT_EQ(Await(ShopController::GetProduct("character_outfits", "courier"))->Quantity, 0);
}

TEST_F(AchievementsScreen, RowsHoldTheCatalogueRecordsAndAPopupAnswersItsLastShowingOnly) {
  Launch("AchievementsTest");
  const auto catalogue = Await(AchievementsController::GetAll());
  const auto& row =
      Row("Achievements", 0).Require<Velkor::Template::Achievements::CustomAchievementComponent>();
  // Compares pointers, not contents: the row has to hold the catalogue's own record, so that a
  // changed value is seen through it.
  EXPECT_EQ(row.Achievement(), catalogue->Achievements.at("races_won"));

  auto& popup = Find<Velkor::Template::Achievements::CustomAchievementPopupComponent>();
  const auto threshold = row.Achievement()->GetNextThreshold();
  // The second showing takes over the pop-up, so closing it answers the second alone. The first
  // stays pending, and code waiting on it would go on waiting.
  const auto first = popup.Show(threshold);
  const auto second = popup.Show(threshold);
  popup.Close();
  EXPECT_TRUE(first.pending());
  EXPECT_EQ(AwaitError(second), "User Cancelled");
}

TEST_F(AchievementsScreen, ASetterIgnoresATextThatIsNoValue) {
  Launch("AchievementsTest");
  // The long number is past the highest int, 2147483647, and must be refused rather than cut down
  // to something that fits. The lone sign has no digits.
  for (const char* text : {"", "twelve", "1.5", " ", "99999999999", "-"}) {
    SetValue(1, text);
    EXPECT_EQ(UserValue("stages_cleared"), 0) << '"' << text << '"';
  }
  SetValue(1, "-3");
  EXPECT_EQ(UserValue("stages_cleared"), -3);
  // One line for the -3 alone shows that none of the refused texts got as far as setting a value.
  EXPECT_EQ(CountLogged("Got reward : False"), 1);
}

TEST_F(AchievementsScreen, WithoutItsFileTheScreenStaysEmptyAndSaysWhy) {
  engine::TemporaryFolder package;
  // Works on a copy of the assets, since the file is about to be deleted and other tests read the
  // same folder. The unqualified call finds std::filesystem::copy through its path arguments.
  copy(host().assets, package.path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(package.path() / "streaming" / "achievements.json");
  // Has to come before the launch, which is when the catalogue is read from the package.
  host().assets = package.path();
  Launch("AchievementsTest");
  EXPECT_EQ(engine::Scenes::FindObject("Achievements")->childCount(), 0);
  EXPECT_EQ(engine::Scenes::FindObject("Setters")->childCount(), 0);
  // One line from each of the two lists, the rows and the setters.
  EXPECT_EQ(CountLogged("No achievements to show"), 2);
}

TEST_F(AchievementsScreen, AListWithoutItsTemplateOrItsComponentStopsWithOneLine) {
  Launch("AchievementsTest");
  // Builds a fresh list around the given template, lets it start, and returns how many rows it
  // made.
  const auto build = [&](engine::Template row) {
    SceneObject& list = NewObject("List");
    auto& container = list.Add<CustomAchievementsContainerComponent>();
    container.AchievementsContainer = list.AddChild("Rows");
    container.AchievementPrefab = std::move(row);
    RunFrames(3);
    return list.FindChild("Rows")->childCount();
  };
  ExpectError("Achievements Prefab was not defined");
  // An empty template counts as none at all; the one below makes an object, but without the
  // component.
  EXPECT_EQ(build({}), 0);
  ExpectError("The Achievement Prefab does not have a AchievementComponent script attached");
  EXPECT_EQ(build({"Bare", [](SceneObject&) {}}), 0);
  // The catalogue has four achievements, yet the line comes once: the list gives up at the first
  // row and leaves nothing behind.
  EXPECT_EQ(CountLogged("does not have a AchievementComponent"), 1);

  ExpectError(
      "The Achivement Setter Prefab does not have a CustomAchievementSetterComponent script attached");
  SceneObject& setters = NewObject("SetterList");
  auto& container = setters.Add<CustomAchievementsSetterContainerComponent>();
  container.AchievementSettersContainer = setters.AddChild("Rows");
  container.AchievementSetterPrefab = {"Bare", [](SceneObject&) {}};
  RunFrames(3);
  EXPECT_EQ(setters.FindChild("Rows")->childCount(), 0);
}

TEST_F(AchievementsScreen, AnAchievementWithoutThresholdsShowsItsNameOverAnEmptyBarAndOpensNothing) {
  Launch("AchievementsTest");
  const auto catalogue = Await(AchievementsController::GetAll());
  auto bare = std::make_shared<Velkor::Services::MetaGame::Achievements::Model::Achievement>("bare");
  bare->Name = "Bare";
  catalogue->Achievements.Set("bare", bare);
  // Saved so that the next launch finds the fifth achievement in the stored catalogue.
  catalogue->Save(false);

  Launch("AchievementsTest");
  // Index 4 follows the four shipped rows.
  SceneObject& row = Row("Achievements", 4);
  EXPECT_EQ(Text(row, "Name"), "Bare");
  EXPECT_EQ(Text(row, "Progress"), "");
  // With no threshold to divide by, the bar has to stay at 0.
  EXPECT_EQ(row.FindDescendant("Fill")->Require<engine::ui::Image>().fillAmount(), 0);
  // The fifth row lies past the list's room, so it is clicked as its button would.
  row.Require<Velkor::Template::Achievements::CustomAchievementComponent>().OnClick();
  RunFrames(2);
  EXPECT_FALSE(IsShown("AchievementPopup"));
}

TEST_F(AchievementsScreen, AListTakesThePlaceOfWhatItsContainerHeld) {
  Launch("AchievementsTest");
  SceneObject& list = NewObject("List");
  auto& container = list.Add<CustomAchievementsContainerComponent>();
  SceneObject& rows = list.AddChild("Rows");
  // Three objects to be cleared away: the count below has to be the four achievements, not seven.
  for (const char* name : {"Old", "Older", "Oldest"}) rows.AddChild(name);
  container.AchievementsContainer = rows;
  container.AchievementPrefab = content::AchievementRowTemplate();
  RunFrames(3);
  ASSERT_EQ(rows.childCount(), 4);
  EXPECT_EQ(Text(rows.Child(0), "Name"), "Rooftop champion");
}

TEST_F(AchievementsScreen, AListGoneBeforeItsCatalogueComesIsLeftAlone) {
  // Starts the engine and the application but loads no scene, so no other list has fetched the
  // catalogue yet.
  StartEngine();
  app::SetUp();
  SceneObject& list = NewObject("List");
  auto& container = list.Add<CustomAchievementsContainerComponent>();
  container.AchievementsContainer = list.AddChild("Rows");
  // The template lacks the component on purpose. Had the list been built after all, it would have
  // logged that error, so a count of 0 below shows that nothing was touched.
  container.AchievementPrefab = {"Row", [](SceneObject&) {}};
  // Called by hand, so that the request is under way before the list is destroyed.
  container.Init();
  // A first load reads the shipped file on a later frame.
  ASSERT_EQ(list.FindChild("Rows")->childCount(), 0);
  list.DestroyNow();
  // Long enough for the catalogue to arrive and find its list gone.
  RunSeconds(1);
  EXPECT_EQ(CountLogged("does not have a AchievementComponent"), 0);
}

}  // namespace
