#pragma once

// Courses are hundreds of units long, and contacts are measured in hundredths.
#define BT_USE_DOUBLE_PRECISION
#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z())); }

}  // namespace engine
