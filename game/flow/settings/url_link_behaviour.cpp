#include "game/flow/settings/url_link_behaviour.h"

#include "engine/core/log.h"
#include "engine/host/host.h"

namespace game {

void URLLinkBehaviour::OnFirstFrame() {
  if (!url.empty()) SetText(url);
}

void URLLinkBehaviour::GoToUrl() {
  if (url.starts_with("https://") || url.starts_with("http://")) {
    engine::CurrentHost().OpenUrl(url);
  } else {
    engine::Log::Error("\"{}\" is not a web address", url);
  }
}

}  // namespace game
