/*
 * Holds one palette of compile-time colours, given as red, green and blue in hex, for the code
 * that dyes faces, crowns and effects. Being inline, they are a single set of objects however many
 * files include them. Where a see-through shade is wanted, the user thins one with `WithAlpha`, as
 * the face does for its cheeks.
 */
#pragma once

#include "engine/core/color.h"

// The colours that skins, trails and tags share.
namespace content::dye {

// A dark blue rather than black. Eyes and brows take it by default and mouths outright, so a
// change shows on all of them.
inline constexpr engine::Color kInk = engine::Color::Hex(0x1b1f4a);
inline constexpr engine::Color kNavy = engine::Color::Hex(0x2c3170);
inline constexpr engine::Color kSnow = engine::Color::Hex(0xffffff);
inline constexpr engine::Color kCream = engine::Color::Hex(0xfff1d6);
inline constexpr engine::Color kSteel = engine::Color::Hex(0xb4c2d9);
inline constexpr engine::Color kRed = engine::Color::Hex(0xf5364f);
inline constexpr engine::Color kCoral = engine::Color::Hex(0xff5d73);
inline constexpr engine::Color kPink = engine::Color::Hex(0xff9ec7);
inline constexpr engine::Color kMagenta = engine::Color::Hex(0xff3fa4);
inline constexpr engine::Color kOrange = engine::Color::Hex(0xff8a24);
inline constexpr engine::Color kGold = engine::Color::Hex(0xffc933);
inline constexpr engine::Color kLemon = engine::Color::Hex(0xfff06b);
inline constexpr engine::Color kLime = engine::Color::Hex(0xa5ec3a);
inline constexpr engine::Color kGreen = engine::Color::Hex(0x2ec96f);
inline constexpr engine::Color kTeal = engine::Color::Hex(0x19d3c5);
inline constexpr engine::Color kIce = engine::Color::Hex(0x9fe4ff);
inline constexpr engine::Color kBlue = engine::Color::Hex(0x2f7df5);
inline constexpr engine::Color kViolet = engine::Color::Hex(0x8a5cff);
inline constexpr engine::Color kBrown = engine::Color::Hex(0x8a5230);
inline constexpr engine::Color kFair = engine::Color::Hex(0xffd5b0);
inline constexpr engine::Color kTan = engine::Color::Hex(0xe8a672);
inline constexpr engine::Color kUmber = engine::Color::Hex(0xa9693f);

}  // namespace content::dye
