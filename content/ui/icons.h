#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace content {

enum class Symbol {
  Coin,
  Key,
  Crown,
  Flag,
  Hand,
  /// The place of a key that is not there.
  KeyOutline,
  Gear,
  Lock,
  Ad,
  Play,
  Back,
  Next,
  Close,
  Check,
  Clock,
  Calendar,
  Sound,
  Haptics,
  Globe,
  Shield,
  Page,
  Shirt,
  Star,
  Chest,
  Retry,
  /// What is not to be had yet.
  Question,
  /// A soft spot of light, and a wheel of rays: for what lies behind a prize.
  Glow,
  Rays,
};

/// The others are white, to be tinted.
constexpr bool HasOwnColors(Symbol symbol) { return symbol <= Symbol::Hand; }

/// Square.
std::shared_ptr<engine::Sprite> IconSprite(Symbol symbol);

/// A white symbol on a disc of `ground`, rimmed as the coin is: the logo of a currency other than coins.
std::shared_ptr<engine::Sprite> BadgeSprite(Symbol symbol, engine::Color ground);

inline const engine::Vec2 kSwitchSize{76, 44};
/// A switch in one of its two positions, for controls that swap sprites.
std::shared_ptr<engine::Sprite> SwitchSprite(bool on);

}  // namespace content
