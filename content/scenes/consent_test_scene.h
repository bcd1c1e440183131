#pragma once

#include "engine/scene/template.h"

namespace content {

/// For developers: the consent pages by themselves, with all that the service does in the log.
engine::Template ConsentTestScene();

}  // namespace content
