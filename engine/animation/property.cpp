/*
 * Defines the properties that clips can animate, as functions that read and write them on an
 * object, and says how position, rotation and scale combine with the pose at rest. Being
 * `constinit`, they are ready before any static clip is built at run time.
 */
#include "engine/animation/property.h"

namespace engine {
namespace {

AnimatedValue ReadRotation(SceneObject& object) {
  const Quat rotation = object.transform().localRotation();
  return Vec4(rotation.x, rotation.y, rotation.z, rotation.w);
}

void WriteRotation(SceneObject& object, AnimatedValue value) {
  // The quaternion takes w first, while the four numbers hold it last.
  object.transform().SetLocalRotation({value.numbers.w, Vec3(value.numbers)});
}

}  // namespace

constinit const Property kPositionProperty =
    PropertyOf<&Transform::localPosition, &Transform::SetLocalPosition>(Property::Mode::Add);
constinit const Property kRotationProperty{&ReadRotation, &WriteRotation, Property::Mode::Rotate};
constinit const Property kScaleProperty =
    PropertyOf<&Transform::localScale, &Transform::SetLocalScale>(Property::Mode::Multiply);
constinit const Property kActiveProperty = PropertyOf<&SceneObject::active, &SceneObject::SetActive>();

}  // namespace engine
