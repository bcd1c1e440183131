#pragma once

#include "engine/core/color.h"

namespace content {

namespace theme {

inline constexpr engine::Color kInk = engine::Color::Hex(0x1b1f4a);
inline constexpr engine::Color kPanel = engine::Color::Hex(0x343a86);
/// What lies on a panel, raised or sunk.
inline constexpr engine::Color kRaised = engine::Color::Hex(0x4b52b0);
inline constexpr engine::Color kSunk = engine::Color::Hex(0x262b68);
/// Text of the second rank, on ink or on a panel.
inline constexpr engine::Color kMuted = engine::Color::Hex(0xb4b9f0);
inline constexpr engine::Color kCoral = engine::Color::Hex(0xff5d73);
inline constexpr engine::Color kYellow = engine::Color::Hex(0xffc933);
inline constexpr engine::Color kTeal = engine::Color::Hex(0x19d3c5);
inline constexpr engine::Color kGreen = engine::Color::Hex(0x2ed58a);
inline constexpr engine::Color kAmber = engine::Color::Hex(0xffb81f);
inline constexpr engine::Color kViolet = engine::Color::Hex(0x8a5cff);
/// Behind small things that lie over the world.
inline constexpr engine::Color kGlass = kInk.WithAlpha(.55f);
/// Over whatever a dialog covers.
inline constexpr engine::Color kScrim = engine::Color::Hex(0x0f1233, .78f);

// In canvas units.
inline constexpr float kMargin = 22;
inline constexpr float kGap = 16;
inline constexpr float kRadius = 22;

/// What the staff's log button and frame rate take at the top of the canvas's left edge, above every dialog.
/// A developer scene's title keeps clear of it on both sides, and shrinks to fit between.
inline constexpr float kToolsEdge = 88;
inline constexpr float kDeveloperTitleWidth = 540 - 2 * kToolsEdge;

// Sizes of text.
inline constexpr float kSmall = 21;
inline constexpr float kBody = 25;
inline constexpr float kLarge = 33;
inline constexpr float kTitle = 46;

}  // namespace theme

/// A button's colour says what it does.
enum class Tone {
  Go,
  Coins,
  Ad,  ///< also the daily race
  Danger,
  Plain,  ///< for a panel's lesser buttons
  Light,  ///< white, with ink on it
  Glass,  ///< flat and translucent, over the world
  Quiet,  ///< text alone
};

/// Which screen lies over which.
enum class Order {
  Race = -10,  ///< the menu, the race panel and the end panels
  Shop = -8,
  ChestRoom = -7,
  Popup = -6,
  Coins = -4,  ///< one counter serves all the screens below it
  Settings = -2,
  Consent = 2,
  ExitDialog = 3,
  /// What a phone's native side would show: ads and legal pages.
  Native = 20,
  /// The staff's log button.
  Tools = 30,
};

}  // namespace content
