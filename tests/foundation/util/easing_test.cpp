/*
 * Pins two families of easing curves, a frame-driven tween and a few value conversions to fixed
 * numbers. The curve functions are pure, so they are called directly with an enum number and a
 * fraction. Tweens need running frames: a tween is started with callbacks, the fixture moves time
 * on, and the values gathered in a vector are compared afterwards. Two tables tie each enum number
 * to its curve, so renumbering an enum breaks them even when the formulas stay right.
 */
#include "foundation/util/collections/enum_utils.h"
#include "foundation/util/easing/interpolation.h"
#include "foundation/util/easing/value_extension.h"
#include "tests/support/engine_test.h"

namespace Velkor::Tools::Extensions {
namespace {

using engine::Vec2;
using Services::GameTools::Easings;
using Curve = Easings::EasingFunctions;
using Type = Interpolation::Type;

TEST(Easing, EveryCurveRunsFromZeroToOne) {
  // The tolerance leaves room for rounding at the ends; the overshooting curves must come back to
  // 0 and 1 as well.
  for (const Curve curve : EnumUtils::GetValues<Curve>()) {
    for (float end : {0.f, 1.f}) EXPECT_NEAR(Easings::Interpolate(end, curve), end, 1e-5) << int(curve);
  }
  for (const Type type : EnumUtils::GetValues<Type>()) {
    for (float end : {0.f, 1.f}) EXPECT_NEAR(Interpolation::Interpolate(type, end), end, 1e-5) << int(type);
  }
  // The curves are numbered 0 to 30, so -1 and 31 lie just outside on either side. An unknown
  // number hands the fraction back unchanged, hence the exact comparison.
  for (int unknown : {-1, 31}) EXPECT_EQ(Easings::Interpolate(.3f, Curve{unknown}), .3f);
}

TEST(Easing, StoredNumbersNameTheirCurves) {
  // Each curve's values at 0.3 and 0.8, from the textbook formulas.
  constexpr std::pair<float, float> kEasings[] = {{0.3, 0.8},
                                                  {0.09, 0.64},
                                                  {0.51, 0.96},
                                                  {0.18, 0.92},
                                                  {0.027, 0.512},
                                                  {0.657, 0.992},
                                                  {0.108, 0.968},
                                                  {0.0081, 0.4096},
                                                  {0.7599, 0.9984},
                                                  {0.0648, 0.9872},
                                                  {0.00243, 0.32768},
                                                  {0.83193, 0.99968},
                                                  {0.03888, 0.99488},
                                                  {0.10899, 0.69098},
                                                  {0.45399, 0.95106},
                                                  {0.20611, 0.90451},
                                                  {0.046061, 0.4},
                                                  {0.71414, 0.9798},
                                                  {0.1, 0.95826},
                                                  {0.0078125, 0.25},
                                                  {0.875, 0.99609},
                                                  {0.03125, 0.99219},
                                                  {-0.0012221, -0.14695},
                                                  {0.87654, 1.0032},
                                                  {-0.0096568, 0.99257},
                                                  {-0.21571, 0.041772},
                                                  {1.2233, 1.1096},
                                                  {-0.17732, 1.1582},
                                                  {0.08325, 0.6975},
                                                  {0.68062, 0.91224},
                                                  {0.054, 0.8635}};
  // A row's position is the enum number it checks. Number 1 must square its input (.3 gives .09,
  // .8 gives .64), and number 3 gives 2 * .3² = .18 and then 1 - 2 * .2² = .92. Two samples, one
  // in each half, tell apart curves that agree in one half.
  for (int number = 0; const auto& [early, late] : kEasings) {
    EXPECT_NEAR(Easings::Interpolate(.3f, Curve{number}), early, 1e-4) << number;
    EXPECT_NEAR(Easings::Interpolate(.8f, Curve{number}), late, 1e-4) << number;
    ++number;
  }
  // This enum has a numbering of its own: number 1 gives .45399 at .3 here, but .09 in the table
  // above. Rows 1 and 15 are equal, as are rows 2 and 4, so swapping those numbers would go
  // unnoticed.
  constexpr std::pair<float, float> kInterpolations[] = {
      {0.3, 0.8},         {0.45399, 0.95106}, {0.10899, 0.69098}, {0.09, 0.64},       {0.10899, 0.69098},
      {0.16308, 0.94208}, {0.76142, 0.97236}, {0.1, 0.95826},     {-0.108, 1.112},    {-0.099, 0.256},
      {0.951, 1.056},     {0.75439, 0.9712},  {0.71414, 0.9798},  {0.87586, 0.99707}, {1.245, 1.12},
      {0.45399, 0.95106}, {1.833, 1.248},     {1.539, 1.184}};
  for (int number = 0; const auto& [early, late] : kInterpolations) {
    EXPECT_NEAR(Interpolation::Interpolate(Type{number}, .3f), early, 1e-4) << number;
    EXPECT_NEAR(Interpolation::Interpolate(Type{number}, .8f), late, 1e-4) << number;
    ++number;
  }
  EXPECT_FLOAT_EQ(Interpolation::Interpolate(Interpolation::InterpolationParam(), .05f), .25f);
  // Compared exactly: at .6 the result is already the end value 10, with nothing beyond it.
  EXPECT_EQ(Interpolation::Lerp(.6f, 0, 10, {1, Type::Swing8Out}), 10);
}

// A suite of its own, as GoogleTest does not let TEST and TEST_F share one.
class Tweens : public EngineTest {};

TEST_F(Tweens, RunOnRealTimeAndEndOnTheTarget) {
  // With game time frozen, a tween that counted scaled time would stay at its start.
  engine::Time::SetScale(0);
  std::vector<int> values;
  int finished = 0;
  ValueExtension::IncrementTo(0, -10, 1, [&](int value) { values.push_back(value); }, [&] { ++finished; });
  // A straight run from 0 to -10 stands near -5.7 by now. Expecting -5 means whole numbers are cut
  // toward zero; rounding or flooring would give -6.
  RunSeconds(.57);
  EXPECT_EQ(values.front(), 0);
  EXPECT_EQ(values.back(), -5);
  // Running well past the end shows that the last value is exactly the target and that the finish
  // callback is not repeated.
  RunSeconds(1);
  EXPECT_EQ(values.back(), -10);
  EXPECT_EQ(finished, 1);

  // A duration of zero must not lead to a division by it: the target is reported once, without the
  // start value, and later frames add nothing.
  std::vector<Vec2> points;
  ValueExtension::IncrementTo(Vec2(0), Vec2(3, 4), 0, [&](Vec2 point) { points.push_back(point); });
  RunFrames(3);
  EXPECT_EQ(points, std::vector{Vec2(3, 4)});
}

TEST(Values, ConvertAndResize) {
  // Despite the name it rounds up: 5 gives 8 although 4 is nearer. Anything below 1 gives 1, and
  // INT_MAX gives 2^30 because 2^31 does not fit in an int.
  for (auto [number, power] : {std::pair{-3, 1}, {1, 1}, {5, 8}, {64, 64}, {INT_MAX, 1 << 30}})
    EXPECT_EQ(ValueExtension::GetClosestPowerOf2(number), power);
  // Each group is two hexadecimal digits in either case, so "10" is 16.
  EXPECT_THAT(ValueExtension::ToByteArray("0A-ff-10"), testing::ElementsAre(10, 255, 16));
  // Trailing or doubled hyphens, groups of the wrong length and characters that are no hex digits
  // are refused rather than skipped.
  for (const char* bad : {"", "0A-", "0A--1", "100", "0x1", "zz"})
    EXPECT_THROW(ValueExtension::ToByteArray(bad), std::invalid_argument) << bad;
  // Padding applies to all four sides: the corner moves by -2 and each length grows by 2 * 2.
  EXPECT_EQ(ValueExtension::WithPadding({0, 0, 10, 10}, 2), (engine::Rect{-2, -2, 14, 14}));
  // Scaling keeps the centre (5, 5): half the size is 5, so the corner lies at 5 - 2.5.
  EXPECT_EQ(ValueExtension::Rescaled({0, 0, 10, 10}, .5f), (engine::Rect{2.5, 2.5, 5, 5}));
  EXPECT_LT(glm::distance(ValueExtension::Rotate({1, 2}, 90), Vec2(-2, 1)), 1e-5);
  // The difference is exactly .5 in binary, so this pins the tolerance as exclusive.
  EXPECT_FALSE(ValueExtension::AlmostEqual(1, 1.5f, .5f));
}

}  // namespace
}  // namespace Velkor::Tools::Extensions
