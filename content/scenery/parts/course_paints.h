#pragma once

#include <string_view>

#include "engine/render/builders/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

// What the looks of the course's pieces share. Colour says what a thing does.
namespace content::course_paints {

inline constexpr engine::Color kGround = engine::Color::Hex(0xfbfbfd);
inline constexpr engine::Color kEdge = engine::Color::Hex(0x19d3c5);
inline constexpr engine::Color kObstacle = engine::Color::Hex(0xff5d73);
inline constexpr engine::Color kBoost = engine::Color::Hex(0xffc933);
inline constexpr engine::Color kInk = engine::Color::Hex(0x1b1f4a);
inline constexpr engine::Color kSteel = engine::Color::Hex(0x4a52a8);

/// A child that shows `recipe`. Pieces of one name and size share their mesh.
engine::MeshRenderer& AddLook(engine::SceneObject& object, std::string_view name, engine::Vec3 size,
                              engine::MeshRecipe recipe);

/// A level rectangle at height `y`, facing up; the corners are (x, z).
void AddPatch(engine::MeshBuilder& mesh, engine::Vec2 low, engine::Vec2 high, float y);

/// An arrowhead about the origin that points up Y.
std::vector<engine::Vec2> Chevron(float width, float length, float thickness);

}  // namespace content::course_paints
