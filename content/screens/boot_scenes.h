#pragma once

#include "engine/scene/template.h"

// In the order they are shown, from the head of the scene list; the race scene follows them.
namespace content {

engine::Template BrandSplashScene();
engine::Template MakerSplashScene();
engine::Template LoadingScreenScene();

}  // namespace content
