#pragma once

#include <memory>

#include "engine/render/builders/mesh_builder.h"
#include "engine/render/material.h"

// The parts that the city and the buildings under the course are made of. They are drawn with
// `BuildingMaterial`, which multiplies each paint by the town's colour and opens a window in each unit square
// of the texture coordinates.
namespace content {

std::shared_ptr<engine::Material> BuildingMaterial();

/// A paint that stays as it is in every town.
constexpr engine::Color OwnColor(std::uint32_t rgb) { return engine::Color::Hex(rgb, 0); }

/// Four walls that reach down `size.y` from `top`, with whole windows of about `window` each, and no lid.
void AddStoreys(engine::MeshBuilder& mesh, engine::Vec3 top, engine::Vec3 size, engine::Vec2 window);
/// A box with no windows that stands on `base`, and narrows to `taper` of its width.
void AddBlock(engine::MeshBuilder& mesh, engine::Vec3 base, engine::Vec3 size, float taper = 1);
/// Takes the windows out of the last shape.
void Windowless(engine::MeshBuilder& mesh);

// Roof furniture, standing on `base` and about `size` high.
void AddWaterTank(engine::MeshBuilder& mesh, engine::Vec3 base, float size);
void AddAerial(engine::MeshBuilder& mesh, engine::Vec3 base, float size);
void AddCooler(engine::MeshBuilder& mesh, engine::Vec3 base, float size);
void AddShrub(engine::MeshBuilder& mesh, engine::Vec3 base, float size);

}  // namespace content
