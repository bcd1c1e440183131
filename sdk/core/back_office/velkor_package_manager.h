#pragma once

#include <string>

#include "sdk/core/names.h"

namespace Velkor::Services::Nimbora::Orvan {

/// Updates the maker's packages, for the authoring tools.
class VelkorPackageManager {
 public:
  /// Opens the latest version's address in the browser, if it is an http or https one. Any failure is logged,
  /// and resolves false.
  static Promise<bool> DownloadLastPackage(const std::string& packageId);
};

}  // namespace Velkor::Services::Nimbora::Orvan
