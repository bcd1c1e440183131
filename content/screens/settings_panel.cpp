/*
 * Builds the settings dialog: a column of lines on a card, on a screen of its own. Switch lines
 * share the one SettingsController, the language line works by itself, and the links are either
 * wired here or handed back to the caller. The animator given to the controller opens and closes
 * the dialog by its "status" flag. On the first frame a component may take the consent line away
 * and shorten the card to match.
 */
#include "content/screens/settings_panel.h"

#include "content/ui/builders.h"
#include "engine/ui/language.h"
#include "game/flow/settings/change_langage.h"
#include "game/flow/settings/setting_toggles.h"
#include "game/flow/settings/settings_buttons.h"
#include "sdk/monetization/gdpr/gdpr_bridge.h"

namespace content {
namespace {

using engine::SceneObject;
using game::SettingsController;

// Sound, haptics, language, consent, policy and agreement. The card's height comes from this
// count, so it must change with the lines added below.
constexpr int kLines = 6;
constexpr float kLineGap = 12;

/// Where no consent is asked for, its line would open nothing: it goes, and the card closes up.
class ConsentLineWhereAsked final : public engine::Behaviour {
 public:
  ConsentLineWhereAsked(SceneObject& line, ui::Widget& card) : _line(line), _card(card) {}

 private:
  // The law is asked about once, on the first frame; a later change of the answer leaves the
  // dialog as it is.
  void OnFirstFrame() override {
    if (Velkor::Services::ExternalServices::GDPR::GDPRBridge::Instance().ConsentLawApplies()) return;
    _line->SetActive(false);
    // One line and one gap go together: six lines have five gaps between them, five lines have
    // four.
    _card->SetSize(_card->size() - engine::Vec2(0, ListLine::kSize.y + kLineGap));
  }

  engine::Ref<SceneObject> _line;
  engine::Ref<ui::Widget> _card;
};

// Toggle must offer settingsController, image, on, off and OnClick. The line's button holds the
// component, so a tap anywhere on the button flips the switch.
template <class Toggle>
void AddSwitchLine(SceneObject& list, const std::string& key, Symbol symbol, SettingsController& controller) {
  const ListLine line(list, key, symbol);
  auto& toggle = line.button.Add<Toggle>();
  toggle.settingsController = controller;
  toggle.image = line.AddSwitch().image();
  toggle.on = SwitchSprite(true);
  toggle.off = SwitchSprite(false);
  line.button.OnClick(toggle, &Toggle::OnClick);
}

void AddLanguageLine(SceneObject& list) {
  const ListLine line(list, "settings.language", Symbol::Globe);
  Text(line.button.face(), "settings.language_name")
      .Colored(theme::kYellow)
      .Aligned(ui::kRightSide)
      .Sized(140, 34)
      .At(ui::kRightSide, -20);
  auto& language = line.button.Add<game::ChangeLangage>();
  language._langageStrings = ui::Language::Names();
  line.button.OnClick(language, &game::ChangeLangage::NextLangage);
}

// Leaves the button without a handler; the caller gives it one, or a component that acts on it.
Button AddLinkLine(SceneObject& list, const std::string& key, Symbol symbol) {
  const ListLine line(list, key, symbol);
  line.AddArrow();
  return line.button;
}

/// The dialog is active while the scene wakes, so that the switches apply what was saved; the first pose
/// hides it.
engine::AnimatorGraph Graph() {
  engine::Clip hidden("Hidden");
  // Only the two parts are switched off. The screen object itself stays active, and with it the
  // animator and the controller.
  for (const char* part : {"Backdrop", "Card"}) hidden.Animate(part, engine::kActiveProperty, {{0, 0.f}});
  engine::AnimatorGraph graph;
  // A true "status" leads to Open; a false one leads to Close from Open only, so a dialog that was
  // never opened doesn't play its closing clip. Close then falls through to Hidden, and its
  // callback has nothing to do.
  graph.State(hidden)
      .State(OpenClip())
      .State(CloseClip([] {}))
      .Link({.to = "Open", .when = {engine::IfTrue("status")}})
      .Link({.from = {"Open"}, .to = "Close", .when = {engine::IfFalse("status")}})
      .Then("Close", "Hidden");
  return graph;
}

}  // namespace

SettingsPanel BuildSettingsPanel(SceneObject& root) {
  const Box screen = Screen(root, "Settings", Order::Settings);
  auto& controller = screen.Add<SettingsController>();
  // Runs on real time rather than on the game's clock.
  controller.settingsAnimator = screen.Add<engine::Animator>(Graph(), engine::TimeBase::Real);

  // The last line has no gap after it: six lines take 5 * 12 = 60 on top of their own heights.
  const float listHeight = kLines * (ListLine::kSize.y + kLineGap) - kLineGap;
  const Dialog dialog(screen, "settings.title", Dialog::kHeaderHeight + listHeight + theme::kMargin + 2);
  // The backdrop is a button too, so a tap beside the card toggles the dialog just as the cross
  // does.
  dialog.backdrop.Add<ui::Button>().OnClick.Add(controller, &SettingsController::ToggleSettings);
  Button::OfIcon(dialog.card, "CloseSettings", Symbol::Close, Tone::Danger)
      .At(ui::kTopRight, 14, 14)
      .OnClick(controller, &SettingsController::ToggleSettings);

  const Box list = Column(dialog.card, "Lines", kLineGap)
                       .Sized(ListLine::kSize.x, listHeight)
                       .At(ui::kTop, 0, -Dialog::kHeaderHeight);
  // The list keeps its full height when the consent line goes. Aligned to the top, the remaining
  // lines stay under the header instead of drifting towards the middle.
  list.object().Require<ui::RowLayout>()._alignment = ui::kTop;
  AddSwitchLine<game::UIFlowSoundToggle>(list, "settings.sound", Symbol::Sound, controller);
  AddSwitchLine<game::UIFlowHapticToggle>(list, "settings.haptics", Symbol::Haptics, controller);
  AddLanguageLine(list);
  const Button consent = AddLinkLine(list, "settings.consent", Symbol::Check);
  consent.Add<game::UIFlowGDPRButton>();
  // Sits on the screen and not on the line, since the line is what it switches off.
  screen.Add<ConsentLineWhereAsked>(consent, dialog.card.widget());
  // Braces evaluate from left to right, so the policy line is added above the agreement line.
  return {controller, AddLinkLine(list, "settings.policy", Symbol::Shield),
          AddLinkLine(list, "settings.agreement", Symbol::Page)};
}

}  // namespace content
