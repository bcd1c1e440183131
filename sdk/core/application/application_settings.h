#pragma once

#include <string>

#include "foundation/core/scriptable_singleton.h"

namespace Velkor::Services::Nimbora {

/// A settings asset that the authoring tools edit.
struct ApplicationSettings : System::ScriptableSingleton<ApplicationSettings> {
  std::string customCachePrefix;
};

}  // namespace Velkor::Services::Nimbora
