/*
 * Runs values from a start to a target over time, and holds small helpers for vectors, rectangles,
 * bytes and pictures. The tweens all go through the one coroutine `Tween`, which asks `Easings`
 * for the share of the way and `Between` for the value. `IncrementTo` hands that coroutine to the
 * main thread executor, while the `SubCountTo` methods return it for the caller to run. The
 * picture helpers build on each other, `ToSprite` on `ToTexture2D`, and leave decoding to
 * `ImageExtensions`.
 */
#include "foundation/util/easing/value_extension.h"

#include <bit>

#include "engine/core/random.h"
#include "foundation/core/plain_text.h"
#include "foundation/tasks/main_thread_executor.h"
#include "foundation/util/image/image_extensions.h"

namespace Velkor::Tools::Extensions {
namespace {

using engine::Action;
using engine::Task;
using engine::Time;
using Easing = ValueExtension::Easing;

template <class T>
T Between(T start, T target, float share) {
  // The share is not clamped, so an overshooting curve carries the value past the target.
  return start + (target - start) * share;
}

// Chosen over the template for ints, as a plain function wins an equal match. From 0 to 10 with a
// share of 0.37 it gives 3.7, cut to 3.
int Between(int start, int target, float share) {
  // An overshooting curve may leave the range of an int.
  using Limits = std::numeric_limits<int>;
  // Held as a double because a float cannot hold the largest int, and a cast from outside the
  // range would be undefined.
  const double value = Between(static_cast<float>(start), static_cast<float>(target), share);
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// Takes its arguments by value, so that they live in the coroutine and outlast the caller's.
// `step` is called without a check and must hold a function; `finish` may be empty.
template <class T>
Task Tween(T start, T target, float duration, std::function<void(T)> step, Action finish, Easing easing) {
  const double began = Time::realNow();
  // A duration of zero or less skips the loop, so nothing is divided by zero and the target is
  // handed over at once.
  while (Time::realNow() - began < duration) {
    const auto progress = static_cast<float>((Time::realNow() - began) / duration);
    step(Between(start, target, Services::GameTools::Easings::Interpolate(progress, easing)));
    co_await engine::NextFrame();
  }
  // The loop stops at the duration without a step for the end, so this one makes the last value
  // exact, free of rounding and easing.
  step(target);
  if (finish) finish();
}

}  // namespace

void ValueExtension::IncrementTo(int start, int target, float duration, Step<int> stepAction,
                                 Action finishAction, Easing easing) {
  MainThreadExecutor::ExecuteCoroutine(
      Tween(start, target, duration, std::move(stepAction), std::move(finishAction), easing));
}

void ValueExtension::IncrementTo(float start, float target, float duration, Step<float> stepAction,
                                 Action finishAction, Easing easing) {
  MainThreadExecutor::ExecuteCoroutine(
      Tween(start, target, duration, std::move(stepAction), std::move(finishAction), easing));
}

void ValueExtension::IncrementTo(Vec2 start, Vec2 target, float duration, Step<Vec2> stepAction,
                                 Action finishAction, Easing easing) {
  MainThreadExecutor::ExecuteCoroutine(
      Tween(start, target, duration, std::move(stepAction), std::move(finishAction), easing));
}

void ValueExtension::IncrementTo(Vec3 start, Vec3 target, float duration, Step<Vec3> stepAction,
                                 Action finishAction, Easing easing) {
  MainThreadExecutor::ExecuteCoroutine(
      Tween(start, target, duration, std::move(stepAction), std::move(finishAction), easing));
}

Task ValueExtension::IntSubCountTo(int start, int target, float duration, Step<int> stepAction,
                                   Action finishAction, Easing easing) {
  return Tween(start, target, duration, std::move(stepAction), std::move(finishAction), easing);
}

Task ValueExtension::FloatSubCountTo(float start, float target, float duration, Step<float> stepAction,
                                     Action finishAction, Easing easing) {
  return Tween(start, target, duration, std::move(stepAction), std::move(finishAction), easing);
}

engine::Vec2 ValueExtension::Rotate(Vec2 v, float degrees) {
  // The turn is a unit vector, and the product below is that of two complex numbers: (1, 0) by 90
  // degrees gives about (0, 1).
  const Vec2 turn = DegreeToVector2(degrees);
  return {turn.x * v.x - turn.y * v.y, turn.y * v.x + turn.x * v.y};
}

engine::Vec2 ValueExtension::Random(float rangeX, float rangeY) {
  // The absolute value keeps the lower bound under the upper one when a range is negative.
  const auto draw = [](float range) { return engine::Random::Range(-std::abs(range), std::abs(range)); };
  // Braces are evaluated left to right, so x takes the first draw from the shared generator and y
  // the second.
  return {draw(rangeX), draw(rangeY)};
}

int ValueExtension::GetClosestPowerOf2(int i) {
  // The clamp comes before the cast, which would make a negative number huge. Its upper end keeps
  // the result within an int, as the next power is 2^31. So 5 gives 8, 64 stays 64 and -3 gives 1.
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(i, 1, 1 << 30))));
}

engine::Rect ValueExtension::Rescaled(engine::Rect rect, float multiplier) {
  // The corner moves by half of the size lost. A width of 10 from x = 0, halved, starts at 2.5 and
  // is 5 wide, so the centre stays at 5.
  const Vec2 corner = rect.min() + (1 - multiplier) * rect.size() / 2.f;
  return {corner.x, corner.y, rect.width * multiplier, rect.height * multiplier};
}

engine::Rect ValueExtension::WithPadding(engine::Rect rect, int padding) {
  const auto margin = static_cast<float>(padding);
  // The margin goes on both sides, hence twice in the size. A negative padding shrinks the
  // rectangle.
  return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

std::vector<std::uint8_t> ValueExtension::ToByteArray(std::string_view str) {
  if (auto bytes = foundation::ParseHexPairs(str)) return *std::move(bytes);
  throw std::invalid_argument("The text is not hexadecimal bytes joined by dashes");
}

std::shared_ptr<engine::Texture> ValueExtension::ToTexture2D(std::span<const std::uint8_t> array, int width,
                                                             int height) {
  auto loaded = ImageExtensions::LoadTexture(array);
  // Null stands for no bytes only. Bytes that cannot be decoded throw from `LoadTexture` and never
  // reach this fallback.
  return loaded ? loaded : std::make_shared<engine::Texture>(engine::Bitmap({width, height}));
}

std::shared_ptr<engine::Sprite> ValueExtension::ToSprite(std::span<const std::uint8_t> array, int width,
                                                         int height) {
  return ImageExtensions::CornerSprite(ToTexture2D(array, width, height), width, height);
}

}  // namespace Velkor::Tools::Extensions
