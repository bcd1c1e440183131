#pragma once

#include "kits/popups/popup_new_skin.h"
#include "kits/popups/popup_no_ads.h"
#include "kits/popups/popups_controller.h"

// The game's own names for the kit's classes that it uses as they are.
namespace game {

class SubPopupsController final : public Velkor::Orvan::PopupsManager::PopupsController {};
class SubPopupNewSkin final : public Velkor::Orvan::PopupsManager::PopupNewSkin {};
class SubPopupNoAds final : public Velkor::Orvan::PopupsManager::PopupNoAds {};

}  // namespace game
