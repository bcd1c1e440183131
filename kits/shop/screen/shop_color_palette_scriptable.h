/*
 * Gives the kit palette the seventeen names that the shop's screen uses, in its constructor, and
 * adds no state or behaviour of its own, so a further name has to be added to that list.
 */
#pragma once

#include "kits/kit_palette.h"

namespace Velkor::Orvan::Shop {

/// The palette of the shop's screen.
class ShopColorPaletteScriptable final : public kits::KitPalette {
 public:
  ShopColorPaletteScriptable()
      : KitPalette({"BackButtonBgMat", "BgMat", "LockedBorderMat", "LockedBgMat", "MiscUIMat",
                    "PageButtonMat", "RandomButtonBorderMat", "RandomButtonLeftMat", "RandomButtonRightMat",
                    "SelectedBorderMat", "ShadowMat", "TextMat", "TopBgMat", "UnlockedBgMat",
                    "UnlockedBorderMat", "TitleBgMat", "SelectedBgMat"}) {}
};

}  // namespace Velkor::Orvan::Shop
