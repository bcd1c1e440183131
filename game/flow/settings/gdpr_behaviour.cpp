/*
 * Writes the consent service's events and the result of the monetization start-up to the log. The
 * first frame adds the listeners and then calls Init; after that the handlers only format what
 * they are given and keep no state.
 */
#include "game/flow/settings/gdpr_behaviour.h"

#include "engine/core/log.h"
#include "sdk/monetization/monetization_manager.h"

namespace game {
namespace {

using engine::Log;
using Velkor::GDPRManager;

const char* Spelled(bool value) { return value ? "True" : "False"; }

}  // namespace

void GDPRBehaviour::OnFirstFrame() {
  // The listeners go in before Init below, so that events raised while it runs are logged too.
  GDPRManager::OnConsentChanged().Add(this, &GDPRBehaviour::LogChange);
  GDPRManager::OnPopUpClosed().Add(this, &GDPRBehaviour::LogLine, "GDPR PopUp Closed");
  GDPRManager::OnPopUpShown().Add(this, &GDPRBehaviour::LogShown);
  GDPRManager::OnGDPRInitialized().Add(this, &GDPRBehaviour::LogLine, "GDPR Inited");
  // The lambda captures nothing, so a late result does not depend on this object.
  Velkor::MonetizationManager::Instance().Init().Then(
      [](bool result) { Log::Info("HEre {}", Spelled(result)); });
}

void GDPRBehaviour::LogChange(Target target, Consent before, Consent after) const {
  Log::Info("GDPR ConsentChanged: {} old : {} new {}", NameOf(target), NameOf(before), NameOf(after));
}

void GDPRBehaviour::LogShown(const std::string& location, bool forced, const std::string& provider) const {
  Log::Info("GDPR PopUp Shown : {} forced {} provider {}", location, Spelled(forced), provider);
}

void GDPRBehaviour::LogLine(const char* line) const { Log::Info("{}", line); }

}  // namespace game
