#pragma once

#include <memory>
#include <string_view>

#include "engine/render/builders/picture.h"

// Outlines that tags, trails and effects share. Each fills most of a picture of extent 100 by 100.
namespace content::motif {

inline const engine::Vec2 kExtent{100, 100};
inline const engine::Vec2 kMiddle{50, 50};

engine::Shape Star();
engine::Shape Sparkle();
engine::Shape Heart();
engine::Shape Bolt();
engine::Shape Flame();
engine::Shape Ring();
engine::Shape Snowflake();
engine::Shape Blossom();
engine::Shape Square();
engine::Shape Puff();
engine::Shape Note();

/// The motif in white, for particles to tint. Made once for each name.
std::shared_ptr<engine::Texture> Stencil(std::string_view name, engine::Shape (*motif)());

}  // namespace content::motif
