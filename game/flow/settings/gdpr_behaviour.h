#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "sdk/monetization/gdpr/gdpr_manager.h"

namespace game {

/// For a test scene: starts the consent service, logs all that it does, and serves two buttons.
class GDPRBehaviour final : public engine::Behaviour {
 public:
  void ShowPopUp() { Velkor::GDPRManager::Instance().ShowPopUp("main", true); }
  void ClearCache() { Velkor::GDPRManager::Instance().ClearCache(); }

 private:
  using Target = Velkor::Services::ExternalServices::GDPR::CONSENT_TARGET;
  using Consent = Velkor::Services::ExternalServices::GDPR::CONSENT_TYPE;

  void OnFirstFrame() override;
  void LogChange(Target target, Consent before, Consent after) const;
  void LogShown(const std::string& location, bool forced, const std::string& provider) const;
  void LogLine(const char* line) const;
};

}  // namespace game
