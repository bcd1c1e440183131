#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Whatever a clip can animate, as four numbers. One number fills all four, so it also is a uniform scale.
struct AnimatedValue {
  Vec4 numbers;

  AnimatedValue(float number) : numbers(number) {}
  AnimatedValue(float x, float y, float z = 0) : numbers(x, y, z, 0) {}
  AnimatedValue(Vec2 v) : numbers(v, 0, 0) {}
  AnimatedValue(Vec3 v) : numbers(v, 0) {}
  AnimatedValue(Vec4 v) : numbers(v) {}
  AnimatedValue(Color c) : numbers(c.r, c.g, c.b, c.a) {}

  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, bool>) {
      return numbers.x >= 0.5f;
    } else if constexpr (std::is_same_v<T, float>) {
      return numbers.x;
    } else if constexpr (std::is_same_v<T, Color>) {
      return {numbers.r, numbers.g, numbers.b, numbers.a};
    } else {
      return T(numbers);
    }
  }
};

/// Something of a scene object that clips drive. `PropertyOf` makes one out of any component's accessors.
struct Property {
  /// How a key's value stands to the value that the object has at rest.
  enum class Mode { Replace, Add, Multiply, Rotate };

  AnimatedValue (*get)(SceneObject&) = nullptr;
  void (*set)(SceneObject&, AnimatedValue) = nullptr;
  Mode mode = Mode::Replace;

  bool operator==(const Property&) const = default;
};

namespace detail {

template <class Owner, class Member>
Owner& OwnerOf(SceneObject& object, Member Owner::*) {
  if constexpr (std::is_same_v<Owner, SceneObject>) {
    return object;
  } else if constexpr (std::is_same_v<Owner, Transform>) {
    return object.transform();
  } else {
    return object.Require<Owner>();
  }
}

template <auto Getter>
AnimatedValue Read(SceneObject& object) {
  return std::invoke(Getter, OwnerOf(object, Getter));
}

template <auto Getter, auto Setter>
void Write(SceneObject& object, AnimatedValue value) {
  using Value = std::remove_cvref_t<decltype(std::invoke(Getter, OwnerOf(object, Getter)))>;
  if constexpr (std::is_member_object_pointer_v<decltype(Setter)>) {
    OwnerOf(object, Setter).*Setter = value.As<Value>();
  } else {
    (OwnerOf(object, Setter).*Setter)(value.As<Value>());
  }
}

}  // namespace detail

/// A bool, float, vector or colour of a component, by its accessors or as a public field:
/// `PropertyOf<&Light::intensity, &Light::SetIntensity>()`, `PropertyOf<&Light::colour>()`.
template <auto Getter, auto Setter = Getter>
constexpr Property PropertyOf(Property::Mode mode = Property::Mode::Replace) {
  return {&detail::Read<Getter>, &detail::Write<Getter, Setter>, mode};
}

/// Keys are offsets from the local position at rest.
extern const Property kPositionProperty;
/// Keys are angles, as `FromEuler` takes them, from the local rotation at rest. They may pass 360.
extern const Property kRotationProperty;
/// Keys multiply the local scale at rest.
extern const Property kScaleProperty;
/// Keys are 0 or 1.
extern const Property kActiveProperty;

}  // namespace engine
