#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// The base of whatever cameras see. It is drawn while it is running and its layer is in the camera's mask.
class Renderer : public Component {
 public:
  /// A software renderer pays in full for every hidden pixel. These promises let most of them be left out.
  enum class Role {
    Plain,
    Floor,     ///< a level, opaque rectangle that fills its bounds
    Backdrop,  ///< never comes between the camera and a floor, takes no shadows, and is posed by its matrix
  };

  /// Adds what is to be drawn in this view. Never called in a run without drawing.
  virtual void Submit(DrawList& list) = 0;

  /// The first material. Throws when there is none.
  Material& material() const { return *materials.at(0); }

  /// One for each sub-mesh; a sub-mesh with none, or with a null one, is not drawn.
  std::vector<std::shared_ptr<Material>> materials;
  /// Only opaque materials cast them.
  bool castsShadows = false;
  /// Costs a good deal for each pixel: leave it to the ground.
  bool receivesShadows = false;
  Role role = Role::Plain;
  /// From farther away than this it is left out: triangles cost the same however small they are.
  float sightDistance = std::numeric_limits<float>::infinity();

 protected:
  /// An override calls these too.
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
