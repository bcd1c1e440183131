#include "game/flow/settings/url_link_behaviour.h"

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/net/url.h"

namespace game {

void URLLinkBehaviour::OnFirstFrame() {
  if (!url.empty()) SetText(url);
}

void URLLinkBehaviour::GoToUrl() {
  // Read as the transport reads it: a scheme alone, or a host with blanks in it, is no address.
  if (engine::IsWebAddress(url)) {
    engine::CurrentHost().OpenUrl(url);
  } else {
    engine::Log::Error("\"{}\" is not a web address", url);
  }
}

}  // namespace game
