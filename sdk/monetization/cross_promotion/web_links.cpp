/*
 * Both calls put the address through `Refused` first, which logs and turns down what
 * `engine::IsWebAddress` does not accept, so neither the host nor the web request gets it.
 */
#include "sdk/monetization/cross_promotion/web_links.h"

#include "engine/host/host.h"
#include "engine/net/url.h"
#include "foundation/core/hullan_log.h"
#include "foundation/net/web_request.h"

namespace Velkor::Services::CrossPromotion {
namespace {

using foundation::HullanLog;
using foundation::LogSource;

bool Refused(const std::string& url) {
  if (engine::IsWebAddress(url)) return false;
  HullanLog::LogWarning(LogSource::CrossPromotion, fmt::format("\"{}\" is not a web address", url));
  return true;
}

}  // namespace

bool OpenWebAddress(const std::string& url) { return !Refused(url) && engine::CurrentHost().OpenUrl(url); }

void PingWebAddress(const std::string& url) {
  if (Refused(url)) return;
  // A failed request ends in the log: nothing is returned, so the caller cannot learn of it.
  Tools::NET::WebRequest::GetRequest(url).Catch(
      [](const engine::Error& error) { HullanLog::Log(LogSource::CrossPromotion, error.message()); });
}

}  // namespace Velkor::Services::CrossPromotion
