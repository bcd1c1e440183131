/*
 * Builds a dialog on a screen of its own under the root that scene loads leave alone, and guards
 * the keys while such dialogs exist. Open creates the object, lets the caller fill it and then
 * lists it with the engine's one KeyGuard. Close only starts the closing animation; the object's
 * destruction is what takes it off the guard's list.
 */
#include "desktop/native/overlay.h"

#include "content/ui/motion.h"
#include "engine/core/engine.h"
#include "engine/host/input.h"
#include "engine/scene/scenes.h"

namespace desktop {

using engine::Input;
using engine::Key;

class Overlay::KeyGuard {
 public:
  KeyGuard() {
    engine::Engine::Current().Every(engine::Phase::Intercept, [this] { Intercept(); });
  }

  std::vector<engine::Ref<Overlay>> open;

 private:
  void Intercept() {
    // Overlays that have been destroyed read as null. They go first, so that back() is a living
    // one.
    std::erase(open, nullptr);
    if (open.empty() && !_escapeTaken) return;
    // The game acts on a held key, so a press stays hidden until its release, even if the overlay has gone.
    _escapeTaken = Input::KeyHeld(Key::Escape);
    // Only the overlay opened last answers Escape, so one press does not close a whole stack. This
    // is read before the keys are swallowed below.
    if (Input::KeyPressed(Key::Escape) && !open.empty() && open.back()->closesOnEscape) open.back()->Close();
    Input::SwallowKeys();
  }

  bool _escapeTaken = false;
};

Overlay& Overlay::Open(std::string name, const std::string& titleKey, float height,
                       const std::function<void(Overlay&, const content::Dialog&)>& fill) {
  const auto build = [&](engine::SceneObject& root) {
    const content::Box screen = content::MakeScreen(root, content::Order::Native);
    // Destroys the whole object through this callback, so Close needs no clean-up of its own.
    content::AnimateScreen(screen, engine::Callback(root, &engine::SceneObject::Destroy));
    fill(screen.Add<Overlay>(), content::Dialog(screen, titleKey, height));
  };
  auto& overlay = engine::Scenes::KeptRoot().Instantiate({std::move(name), build}).Require<Overlay>();
  engine::PerEngine<KeyGuard>().open.emplace_back(overlay);
  return overlay;
}

void Overlay::Close() { object().Require<engine::Animator>().SetTrigger("Close"); }

}  // namespace desktop
