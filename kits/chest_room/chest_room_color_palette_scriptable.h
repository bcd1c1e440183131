#pragma once

#include "kits/kit_palette.h"

namespace Velkor::Orvan::ChestRoom {

/// The palette of the chest room's screen.
class ChestRoomColorPaletteScriptable : public kits::KitPalette {
 public:
  ChestRoomColorPaletteScriptable()
      : KitPalette({"HomeButtonMat", "TextMat", "ShadowMat", "ChestBgMat", "ChestFrameMat",
                    "ChestOpenedBgMat", "TitleBgMat", "ChestRoomBgMat", "ButtonBg1Mat", "ButtonBg2Mat"}) {}
};

}  // namespace Velkor::Orvan::ChestRoom
