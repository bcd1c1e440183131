#pragma once

#include <string_view>

#include "engine/host/host.h"

namespace app {

inline constexpr std::string_view kRaceScene = "Race";

engine::ApplicationInfo Identity();

/// Makes the running engine Frelto, on any host: registers the scenes and the resources, and ties the layers'
/// hooks together. It loads no scene.
void SetUp();

}  // namespace app
