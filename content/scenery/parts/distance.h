#pragma once

#include <functional>
#include <optional>

#include "engine/render/builders/mesh_builder.h"
#include "engine/scene/scene_object.h"

// What is so far away that running brings it no nearer: it keeps its place around the camera's eye.
namespace content {

/// Where a distant thing is seen, in degrees: to the right of the course, and its foot above the horizon.
struct Bearing {
  float right;
  float up = 0;
  /// The height that 100 units of its model take up.
  float size = 16;
  /// A greater one stands behind; from 0 to 4.
  int rank = 0;
};

/// An object at that bearing, whose -Z faces the camera.
engine::SceneObject& AddFarPlace(engine::SceneObject& parent, std::string name, const Bearing& bearing);
/// Shows a model on a far place or its child, veiled by that share of the fog's colour.
engine::SceneObject& ShowFar(engine::SceneObject& object, float haze, engine::MeshRecipe recipe);

/// A ring of rooftops on the horizon.
void AddFarSkyline(engine::SceneObject& parent, engine::Color color, float highestDegrees);
void AddClouds(engine::SceneObject& parent, engine::Color top, engine::Color underside);
/// A sun or a moon, with its halo.
void AddOrb(engine::SceneObject& parent, const Bearing& bearing, engine::Color color);

// Flat shapes in X and Y that face the camera.
void AddDisc(engine::MeshBuilder& mesh, engine::Vec3 centre, float radius, int corners = 20);
void AddBeam(engine::MeshBuilder& mesh, engine::Vec2 from, engine::Vec2 to, float width, float z = 0);

/// A stretch of an iron tower: the same girder on the left and on the right, or one in the middle.
struct Girder {
  /// The heights that it spans, and how many crosses it has.
  engine::Vec2 heights;
  int bays;
  /// How far its outer rail is from the tower's axis at each height.
  std::function<float(float)> outer;
  /// The same for the inner rail, at its foot and at its head; none for a girder in the middle.
  std::optional<engine::Vec2> inner;
};
void AddGirders(engine::MeshBuilder& mesh, const Girder& girder, float railWidth, float z = 0);

}  // namespace content
