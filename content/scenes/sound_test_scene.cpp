/*
 * Lays out a test screen with three mute switches above a grid of buttons. The grid comes from one
 * table that pairs a caption with a method, and its buttons all call the same `testSound` object.
 * The switches work apart from it, each with a component of its own.
 */
#include "content/scenes/sound_test_scene.h"

#include "content/music/sound_catalogue.h"
#include "content/ui/builders.h"
#include "game/audio/sound_manager/mute_button_component.h"
#include "game/audio/sound_manager/test_sound.h"

namespace content {
namespace {

using engine::SceneObject;
using Velkor::Services::GameTools::Sound::MuteButtonComponent;
using Velkor::Services::GameTools::Sound::testSound;

struct Operation {
  const char* name;
  // A pointer to member needs an object to be called on; `Build` supplies it.
  void (testSound::*run)();
};

// The order here is the order in which the buttons are added, and a new line is enough for a new
// button.
constexpr Operation kOperations[] = {{"Play music", &testSound::PlayMusic},
                                     {"Play FX", &testSound::PlayFx},
                                     {"Pause", &testSound::Pause},
                                     {"Resume", &testSound::Resume},
                                     {"Stop", &testSound::Stop},
                                     {"Change audio", &testSound::ChangeAudio},
                                     {"Mute all", &testSound::MuteAll},
                                     {"Unmute all", &testSound::UnMuteAll},
                                     {"Mute music", &testSound::MuteMusic},
                                     {"Unmute music", &testSound::UnMuteMusic},
                                     {"Mute FX", &testSound::MuteFx},
                                     {"Unmute FX", &testSound::UnMuteFx},
                                     {"Snapshot TEST", &testSound::ChangeSnapshotToTest},
                                     {"Snapshot MUTE", &testSound::ChangeSnapshotToMute}};

// `name` is the caption and also the stem of the children's names: "FX" gives "FXCaption" and
// "FXSwitch".
void AddMuteSwitch(SceneObject& row, const std::string& name, MuteButtonComponent::MuteType type) {
  Text::Literal(row, name + "Caption", name);
  const Panel picture = SpriteImage(row, name + "Switch", SwitchSprite(true), kSwitchSize).Solid();
  auto& mute = picture.Add<MuteButtonComponent>();
  mute.ActiveMute = type;
  mute.MuteSoundImage = SwitchSprite(true);
  mute.UnMuteSoundImage = SwitchSprite(false);
  picture.Add<ui::Button>().OnClick.Add(mute, &MuteButtonComponent::OnClick);
}

void Build(SceneObject& root) {
  // The catalogue goes in before the switches and buttons that work the sounds.
  BuildSoundCatalogue(root);
  const Box screen = Screen(root, "SoundTest", Order::Race);
  Backdrop(screen, theme::kInk);
  const Text title = Text::Literal(screen, "Title", "SOUND TEST", theme::kTitle)
                         .Sized(theme::kDeveloperTitleWidth, theme::kTitle)
                         .At(ui::kTop, 0, -50);

  const Box switches = Row(screen, "Switches", 14).Sized(500, 60).Below(title, 30);
  AddMuteSwitch(switches, "Music", MuteButtonComponent::MuteType::Music);
  AddMuteSwitch(switches, "FX", MuteButtonComponent::MuteType::FX);
  AddMuteSwitch(switches, "All", MuteButtonComponent::MuteType::All);

  // Narrow enough to leave the console's button at the left edge clear.
  const Box buttons = Box(screen, "Buttons").Sized(368, 680).Below(switches);
  auto& grid = buttons.Add<ui::GridLayout>();
  // Two cells of 176 take 352 of the 368, so a third does not fit, and the 16 left over are the
  // most the gap may be. The 14 operations make seven rows, 532 high, which leaves 148 of the 680
  // for the six gaps.
  grid._cellSize = {176, 76};
  grid._spacing = engine::Vec2(theme::kGap);
  auto& test = screen.Add<testSound>();
  for (const auto& [name, run] : kOperations) {
    Button::Blank(buttons, name, Tone::Plain).OnClick(test, run).AddText("Caption", name, theme::kBody);
  }
}

}  // namespace

engine::Template SoundTestScene() { return {"SoundTest", Build}; }

}  // namespace content
