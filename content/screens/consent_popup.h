#pragma once

#include "engine/scene/template.h"

namespace content {

/// The consent pages, for `GDPRConfig::PopUpPrefab`.
engine::Template ConsentPopUp();

}  // namespace content
