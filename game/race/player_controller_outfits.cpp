/*
 * Dresses the runners from the shop's items. The player gets the shop's current selection, while
 * bots get random or first-in-list items, drawn again whenever they are named. Outfits go through
 * `Dress`, which needs both a skin and a tag and otherwise leaves the runner as it was. Naming and
 * dressing the bots skips entry 0 of `_allPlayers`, so the list must hold at least that one.
 */
#include "foundation/util/collections/array_extension.h"
#include "foundation/util/collections/enumerable_extensions.h"
#include "game/flow/game_controller.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "game/race/name_controller.h"
#include "game/race/player_controller.h"
#include "game/race/runner/player_behaviour.h"

namespace game {
namespace {

using Velkor::Tools::Extensions::ArrayExtension;
using Velkor::Tools::Extensions::IEnumerableExtensions;
using Items = std::vector<ShopItemPtr>;

constexpr int kEarliestPlainDraw = 3;
constexpr int kDrawsPerPlainBot = 5;

/// None in a scene without a shop, whose runners keep what it dressed them in.
Items ItemsOf(std::string_view category) {
  const SubShopController* shop = SubShopController::Existing();
  Items items = shop ? shop->GetAllItems() : Items();
  // Filtering keeps the shop's order, so `front()` on the result is the shop's first item of that
  // category.
  std::erase_if(items, [category](const ShopItemPtr& item) { return item->categoryName != category; });
  return items;
}

}  // namespace

void PlayerController::SetIAName() {
  const std::vector<std::string> names = _nameController->GetEnemyNames();
  // Runner 1 takes `names[0]`. With fewer names than bots, the last bots are not renamed.
  for (std::size_t i = 1; i < _allPlayers.size() && i <= names.size(); ++i)
    _allPlayers[i]->SetName(names[i - 1]);
  EquipEnemies();
}

void PlayerController::EquipPlayer() {
  if (SubShopController* shop = SubShopController::Existing()) {
    Dress(player(), shop->GetSelectedItem(kSkins), shop->GetSelectedItem(kTags),
          shop->GetSelectedItem(kTrails));
  }
}

void PlayerController::EquipEnemies() {
  const Items skins = ItemsOf(kSkins), tags = ItemsOf(kTags);
  if (InTutorial() || skins.empty() || tags.empty()) return;

  // Each stage adds a draw, but a run of them stays plain, so that the field is never all fancy dress.
  const int runnerCount = static_cast<int>(_allPlayers.size());
  const int draws = std::min(_gameController->GetCurrentStage(), runnerCount);
  const int firstPlain = engine::Random::Range(kEarliestPlainDraw, runnerCount);
  const int lastPlain = firstPlain + draws / kDrawsPerPlainBot;

  Runners pool(_allPlayers.begin() + 1, _allPlayers.end());
  for (int draw = 1; !pool.empty(); ++draw) {
    const auto drawn = pool.begin() + IEnumerableExtensions::GetRandomIndex(pool);
    // At stage 7 with 10 runners, `draws` is 7; if `firstPlain` comes out as 4, `lastPlain` is 4 +
    // 7 / 5 = 5. Draws 1 to 3 and 6 are then fancy, 4 and 5 plain, and 7 to 9 plain because `draw
    // < draws` fails. At stage 1 no bot is fancy.
    const bool fancy = draw < draws && (draw < firstPlain || draw > lastPlain);
    const ShopItemPtr skin = fancy ? IEnumerableExtensions::GetRandomElement(skins) : skins.front();
    const ShopItemPtr tag = fancy ? IEnumerableExtensions::GetRandomElement(tags) : tags.front();
    Dress(**drawn, skin, tag, nullptr);
    // Taking the runner out of the pool keeps it from being dressed twice, and is what ends the
    // loop.
    pool.erase(drawn);
  }
}

void PlayerController::ResetAllSkin() {
  const auto first = [](std::string_view category) { return ArrayExtension::First(ItemsOf(category)); };
  for (const auto& runner : _allPlayers) {
    Dress(*runner, first(kSkins), first(kTags), runner == player() ? first(kTrails) : nullptr);
  }
}

void PlayerController::Dress(PlayerBehaviour& runner, const ShopItemPtr& skin, const ShopItemPtr& tag,
                             const ShopItemPtr& trail) const {
  if (!skin || !tag) return;
  runner.EquipSkin(skin->objectTemplate, trail ? AsSubShopItem(trail)->trail : engine::Template(),
                   *tag->previewImage, _matPlayer1, _matPlayer2);
}

}  // namespace game
