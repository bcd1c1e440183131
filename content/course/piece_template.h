#pragma once

#include "content/course/piece.h"
#include "engine/scene/template.h"

namespace content {

/// The child of a built piece whose own children are the points of its `line`.
inline constexpr std::string_view kRacingLine = "Line";

/// Builds the piece, dressed, under a root that has its name and a `game::PatternBehaviour`.
engine::Template PieceTemplate(Piece piece);

/// Adds a roof, a block or a wall, with its respawn point as its first child.
engine::SceneObject& AddSolid(engine::SceneObject& parent, const Piece::Solid& solid);

}  // namespace content
