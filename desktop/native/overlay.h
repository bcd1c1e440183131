#pragma once

#include <functional>
#include <string>

#include "content/ui/dialog.h"
#include "engine/scene/behaviour.h"

namespace desktop {

/// A dialog that stands for a screen of the phone's own. It lies over the whole game, outlasts scene loads,
/// and keeps the pointer and the keys from the game until it has closed and destroyed itself.
class Overlay final : public engine::Behaviour {
 public:
  /// `fill` adds what the dialog holds, before anything wakes.
  static Overlay& Open(std::string name, const std::string& titleKey, float height,
                       const std::function<void(Overlay&, const content::Dialog&)>& fill);

  bool closesOnEscape = false;

  void Close();

 private:
  class KeyGuard;
};

}  // namespace desktop
