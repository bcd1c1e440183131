#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/tasks/task.h"
#include "foundation/util/easing/easings.h"

namespace engine {
class Texture;
struct Sprite;
}  // namespace engine

namespace Velkor::Tools::Extensions {

/// Tweens, and small helpers on values.
class ValueExtension {
 public:
  using Easing = Services::GameTools::Easings::EasingFunctions;
  using Vec2 = engine::Vec2;
  using Vec3 = engine::Vec3;
  template <class T>
  using Step = std::function<void(T)>;

  /// From the next frame on, hands `stepAction` the eased value once a frame, on real time. The last value is
  /// exactly the target, and `finishAction` follows it. Nothing can stop it.
  static void IncrementTo(int start, int target, float duration, Step<int> stepAction,
                          engine::Action finishAction = {}, Easing easing = Easing::Linear);
  static void IncrementTo(float start, float target, float duration, Step<float> stepAction,
                          engine::Action finishAction = {}, Easing easing = Easing::Linear);
  static void IncrementTo(Vec2 start, Vec2 target, float duration, Step<Vec2> stepAction,
                          engine::Action finishAction = {}, Easing easing = Easing::Linear);
  static void IncrementTo(Vec3 start, Vec3 target, float duration, Step<Vec3> stepAction,
                          engine::Action finishAction = {}, Easing easing = Easing::Linear);

  /// The same as tasks, for a behaviour to own. Whole numbers are cut toward zero.
  static engine::Task IntSubCountTo(int start, int target, float duration, Step<int> stepAction,
                                    engine::Action finishAction = {}, Easing easing = Easing::Linear);
  static engine::Task FloatSubCountTo(float start, float target, float duration, Step<float> stepAction,
                                      engine::Action finishAction = {}, Easing easing = Easing::Linear);

  static Vec2 DegreeToVector2(float degree) { return RadianToVector2(glm::radians(degree)); }
  static Vec2 RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }
  /// Anticlockwise.
  static Vec2 Rotate(Vec2 v, float degrees);
  static bool AlmostEqual(float a, float b, float epsilon) { return std::abs(a - b) < epsilon; }
  /// Up to that far either way, from the engine's shared generator.
  static Vec2 Random(float range) { return Random(range, range); }
  static Vec2 Random(float rangeX, float rangeY);
  /// The smallest that is at least `i`: never under 1, nor over 2^30.
  static int GetClosestPowerOf2(int i);

  /// About its centre.
  static engine::Rect Rescaled(engine::Rect rect, float multiplier);
  static engine::Rect WithPadding(engine::Rect rect, int padding);

  /// From "0A-ff-10". Throws `std::invalid_argument` for a part that is no hexadecimal byte.
  static std::vector<std::uint8_t> ToByteArray(std::string_view str);
  /// From PNG or JPEG, at the picture's own size. Without bytes, a clear texture of the given size.
  static std::shared_ptr<engine::Texture> ToTexture2D(std::span<const std::uint8_t> array, int width,
                                                      int height);
  /// Over as much of that size as the picture has.
  static std::shared_ptr<engine::Sprite> ToSprite(std::span<const std::uint8_t> array, int width, int height);
};

}  // namespace Velkor::Tools::Extensions
