#include "sdk/core/back_office/velkor_package_manager.h"

#include "engine/host/host.h"
#include "engine/net/url.h"
#include "foundation/core/hullan_log.h"
#include "sdk/core/request/request_handler.h"

namespace Velkor::Services::Nimbora::Orvan {

Promise<bool> VelkorPackageManager::DownloadLastPackage(const std::string& packageId) {
  return RequestHandler::PostAsAdmin("/admin/package/get_last_version", {{"package_id", packageId}})
      .Then([](const APIResponse& reply) {
        const std::string url = reply.Data["last_version"]["url"].ToText();
        if (!engine::IsWebAddress(url)) throw std::runtime_error("The package has no http or https address");
        if (!engine::CurrentHost().OpenUrl(url))
          throw std::runtime_error("The package's address cannot be opened");
        return true;
      })
      .Catch([](const engine::Error& error) {
        foundation::HullanLog::LogError(error);
        return false;
      });
}

}  // namespace Velkor::Services::Nimbora::Orvan
