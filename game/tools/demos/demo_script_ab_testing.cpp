/*
 * Shows the player's A/B test groups in two scenes that load each other, and lets the first one
 * change them. Both scenes build their text with GroupsText, from the shared ABTesting instance,
 * on their first frame.
 */
#include "game/tools/demos/demo_script_ab_testing.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "kits/ab_testing/ab_testing.h"

namespace game {
namespace {

using Velkor::Orvan::ABTesting::ABTesting;

// Compares the whole name: "inter20" gives "[inter20] User is in inter20 group" and so on, while
// any other value, the empty one included, gets the general sentence.
std::string AdsGroupText(const std::string& group) {
  for (const char* known : {"inter10", "inter20", "inter30"}) {
    if (group == known) return fmt::format("[{0}] User is in {0} group, had some awesome code here", group);
  }
  return "User do not have a group, had some awesome code here";
}

}  // namespace

std::string DemoScriptABTesting::GroupsText() {
  ABTesting& tests = ABTesting::Instance();
  return fmt::format("TestAds : '{}'\nTestIap : '{}'", tests.GetGroup("TestAds"), tests.GetGroup("TestIap"));
}

void DemoScriptABTesting::OnFirstFrame() {
  text->SetText(GroupsText());
  abAdsText->SetText(AdsGroupText(ABTesting::Instance().GetGroup("TestAds")));
}

void DemoScriptABTesting::SetGroup() {
  const auto* group = ABTesting::Instance().SetMyGroup(abTestingInput->text(), groupInput->text());
  // A null result is logged as "null". The labels are not rewritten here, and keep the groups read
  // on the first frame.
  engine::Log::Error("{}", group ? group->groupName : "null");
}

void DemoScriptABTesting::NextScene() { engine::Scenes::Load(DemoScriptDontDestroyOnLoadABTesting::kScene); }

void DemoScriptDontDestroyOnLoadABTesting::OnFirstFrame() { txt->SetText(DemoScriptABTesting::GroupsText()); }

void DemoScriptDontDestroyOnLoadABTesting::NextScene() { engine::Scenes::Load(DemoScriptABTesting::kScene); }

}  // namespace game
