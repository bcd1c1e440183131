#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/util/scene/typed_events.h"

namespace game {

/// The gate before the console: it shows the console's objects to staff, and to nobody else.
class ConsoleDisplayer : public engine::Component {
 public:
  /// Bound by the scene to the objects that show the console.
  Hullan::Tools::Extensions::ScenixBoolEvent OnActivateConsoleEvent;

  void Enable(bool b) const { OnActivateConsoleEvent.Invoke(b); }
  virtual bool IsUserAllowed(const std::string& userId) const;
  /// Decides again, for that account.
  void OnUserLoggedIn(const std::string& userId);
  /// Refused unless the device, or the account that last logged in, is staff.
  void OpenConsole() const;

 private:
  void OnWake() override { Enable(IsUserAllowed(_userId)); }

  std::string _userId;
};

class InGameConsoleAutoSetup {
 public:
  static constexpr const char* kLogButton = "Button Log";

  /// At start-up: hides the console's buttons unless this is a staff device.
  static void SetupIfNeeded();
  /// Hides the log button and the frame-rate counter, one frame from now.
  static void HideAllConsoleRelatedStuff();
};

}  // namespace game
