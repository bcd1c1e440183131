/*
 * Shows two buttons over an ink backdrop and wires them to one GDPRBehaviour on the same screen,
 * so that the consent pop-up can be opened and its cache cleared by hand.
 */
#include "content/scenes/consent_test_scene.h"

#include "content/ui/builders.h"
#include "game/flow/settings/gdpr_behaviour.h"

namespace content {
namespace {

using game::GDPRBehaviour;

void Build(engine::SceneObject& root) {
  const Box screen = Screen(root, "ConsentTest", Order::Race);
  Backdrop(screen, theme::kInk);
  Text::Literal(screen, "Title", "CONSENT TEST", theme::kTitle)
      .Sized(theme::kDeveloperTitleWidth, theme::kTitle)
      .At(ui::kTop, 0, -50);

  auto& test = screen.Add<GDPRBehaviour>();
  const Box buttons = Column(screen, "Buttons");
  // The first entry names std::pair and so fixes the list's type: a method added here needs the
  // same signature as ShowPopUp.
  for (const auto& [name, run] : {std::pair{"Show the pop-up", &GDPRBehaviour::ShowPopUp},
                                  {"Forget the answers", &GDPRBehaviour::ClearCache}}) {
    Button::Blank(buttons, name, Tone::Plain).OnClick(test, run).AddText("Caption", name, theme::kBody);
  }
}

}  // namespace

engine::Template ConsentTestScene() { return {"ConsentTest", Build}; }

}  // namespace content
