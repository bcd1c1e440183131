#pragma once

#include <functional>
#include <limits>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widget.h"

namespace Velkor::Tools::Extensions {

enum class RESCALE_MODE {
  FIT,    ///< lies within the target
  COVER,  ///< leaves none of the target bare
};

/// `size`, scaled to `target` with its proportions kept.
engine::Vec2 Rescaled(engine::Vec2 size, engine::Vec2 target, RESCALE_MODE fit);

/// Short ways to pose an object. Angles are degrees.
class TransformUtils {
 public:
  /// In place of a coordinate: leave that one as it is.
  static constexpr float kKeep = std::numeric_limits<float>::quiet_NaN();

  /// To the world's origin, unturned, at a local scale of 1.
  static void Reset(engine::Transform& t);
  /// Copies the world position, the world rotation and the local scale.
  static void ApplyFrom(engine::Transform& dst, const engine::Transform& src);

  static void SetPosition(engine::Transform& t, float x = kKeep, float y = kKeep, float z = kKeep);
  static void SetLocalPosition(engine::Transform& t, float x = kKeep, float y = kKeep, float z = kKeep);
  static void SetRotation(engine::Transform& t, float x = kKeep, float y = kKeep, float z = kKeep);
  static void SetLocalRotation(engine::Transform& t, float x = kKeep, float y = kKeep, float z = kKeep);
  static void SetScale(engine::Transform& t, float x = kKeep, float y = kKeep, float z = kKeep);
  static void SetAllScale(engine::Transform& t, float s) { SetScale(t, s, s, s); }
  static void SetScaleX(engine::Transform& t, float scaleX) { SetScale(t, scaleX); }
  static void SetScaleY(engine::Transform& t, float scaleY) { SetScale(t, kKeep, scaleY); }
  static void SetScaleZ(engine::Transform& t, float scaleZ) { SetScale(t, kKeep, kKeep, scaleZ); }
  static void SetScaleX(engine::SceneObject& go, float scaleX) { SetScaleX(go.transform(), scaleX); }
  static void SetScaleY(engine::SceneObject& go, float scaleY) { SetScaleY(go.transform(), scaleY); }
  static void SetScaleZ(engine::SceneObject& go, float scaleZ) { SetScaleZ(go.transform(), scaleZ); }

  /// Sizes the widget to the target, with its proportions kept.
  static void Rescale(engine::ui::Widget& widget, float width, float height,
                      RESCALE_MODE fit = RESCALE_MODE::FIT);

  /// Visits the children that there are now, whatever `action` adds or moves.
  static void ForAllChildren(const engine::SceneObject& go,
                             const std::function<void(engine::SceneObject&)>& action);
  static void ForAllChildren(const engine::Transform& t,
                             const std::function<void(engine::SceneObject&)>& action) {
    ForAllChildren(t.object(), action);
  }

  static engine::Vec3 Clone(engine::Vec3 src) { return src; }
  static engine::Vec2 Clone(engine::Vec2 src) { return src; }
  static engine::Vec3 To3(engine::Vec2 v, float z = 0) { return {v, z}; }
  static engine::Vec2 To2(engine::Vec3 v) { return {v.x, v.y}; }
  static engine::Vec3 ToVector(engine::Quat quaternion) { return engine::ToEuler(quaternion); }
  static engine::Quat ToQuaternion(engine::Vec3 vector) { return engine::FromEuler(vector); }
  /// From -180 to 180.
  static float ToAngle(engine::Vec2 direction);

  /// In a box of that size around the origin, from the engine's shared generator.
  static engine::Vec3 RandomPointInside(engine::Vec3 bounds);
};

}  // namespace Velkor::Tools::Extensions
