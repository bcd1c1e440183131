/*
 * Fixes the twelve names that the pop-up palette hands to its base, `KitPalette`; the constructor
 * takes no arguments, so a different set needs an edit here.
 */
#pragma once

#include "kits/kit_palette.h"

namespace Velkor::Orvan::PopupsManager {

/// The palette of the pop-ups.
class PopupColorPaletteScriptable : public kits::KitPalette {
 public:
  PopupColorPaletteScriptable()
      : KitPalette({"BgOverlayMat", "BgPopupMat", "BgShadowMat", "BtnBuyMat", "BtnConfirmMat",
                    "BtnRewardedBg1Mat", "BtnRewardedBg2Mat", "BtnRewardedIconMat", "NoAdsSubtitleBgMat",
                    "NoAdsSubtitleTextMat", "TextAndStrokeMat", "TextSecondaryMat"}) {}
};

}  // namespace Velkor::Orvan::PopupsManager
