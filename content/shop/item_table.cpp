/*
 * Turns the shop's data table into the items that its pages show, and refuses a table that would
 * leave a page wrong. ReadShopItems passes the categories one by one to a single ItemReader, which
 * checks each entry against the wardrobe, the language table and the room on its page before
 * making an item of it. The town names, the room for each and the enum share one order, which ties
 * the checks, the page and the text key together.
 */
#include "content/shop/item_table.h"

#include <array>
#include <set>

#include "content/runner/wardrobe.h"
#include "engine/ui/language.h"

namespace content {
namespace {

using engine::Clip;
using engine::DataValue;
using engine::Ease;
using game::SubShopItem;
using game::TownType;
using Velkor::Tools::UI::CameraSettings;

// In the order of TownType, as an index into this list is cast to that enum and back.
const std::initializer_list<std::string_view> kTownNames{"Rewarded", "Default", "NewYork",
                                                         "Paris",    "Tokyo",   "Rio"};
/// How many items of each `TownType` a category has room for. The daily races count on those of the towns.
constexpr std::array kRoom{6, 9, 1, 1, 1, 1};

// Default and Rewarded have pages of their own, and the other towns share the last one.
ShopShelf ShelfOf(TownType town) {
  if (town == TownType::Default) return ShopShelf::ForCoins;
  return town == TownType::Rewarded ? ShopShelf::ForAds : ShopShelf::OfTowns;
}

/// Keeps a flat picture as lively as the figures are.
engine::SharedAnimatorGraph PictureMoves() {
  // The triggers bear the names of a cell's states. Unlocking starts from the .9 at which Locked
  // rests, so the picture does not jump, and its full turn of 360 degrees ends upright.
  engine::AnimatorGraph graph;
  graph.Triggered(Clip("Locked").Scale("", {{0, .9f}}))
      .Triggered(
          Clip("Unlocked").Turn("", {{0, {0, 0, -4}}, {1.1f, {0, 0, 4}}, {2.2f, {0, 0, -4}}}).Looping(), .2f)
      .Triggered(Clip("Unlocking")
                     .Scale("", {{0, .9f}, {.25f, 1.3f, Ease::Out}, {.8f, 1.f, Ease::Spring}})
                     .Turn("", {{0, 0.f}, {.6f, {0, 0, -360}, Ease::Out}}));
  return std::make_shared<const engine::AnimatorGraph>(std::move(graph));
}

class ItemReader {
 public:
  void ReadCategory(const DataValue& table, std::string_view category,
                    const std::vector<std::string_view>& wardrobe) {
    // Counted anew for each category, while `_ids` lasts as long as the reader, so an id may not
    // come back in another category either.
    std::array<int, kRoom.size()> counts{};
    for (const DataValue& entry : table[category].Items()) {
      entry.AllowOnly({"id", "town"});
      const std::string id = entry["id"].AsText();
      if (std::ranges::count(wardrobe, id) == 0) entry["id"].Refuse("is not in this category's wardrobe");
      if (!_ids.insert(id).second) entry["id"].Refuse("is listed twice");
      if (!engine::ui::Language::Has(NameKey(id))) entry["id"].Refuse("has no name in the language table");

      const int town = entry["town"].AsChoice(kTownNames);
      // Counts that are all zero mean that no entry has been accepted yet, so this concerns the
      // category's first item alone.
      if (counts == decltype(counts){} && TownType{town} != TownType::Default) {
        entry["town"].Refuse("must be \"Default\": the first item is the free one");
      }
      // Counts before comparing: the ninth Default item passes and a tenth is refused.
      if (++counts[town] > kRoom[town]) entry["town"].Refuse("has no room left on its page");
      items.push_back(MakeItem(category, id, TownType{town}));
    }
    // With room for one item in each of the last four towns, this makes it exactly one of each. An
    // empty category is refused here as well.
    if (std::ranges::count(counts, 0) > 0) table[category].Refuse("needs an item of every town");
  }

  std::vector<game::ShopItemPtr> items;

 private:
  static std::string NameKey(const std::string& id) { return "item." + id; }

  game::ShopItemPtr MakeItem(std::string_view category, const std::string& id, TownType town) const {
    auto item = std::make_shared<SubShopItem>();
    item->id = id;
    item->itemName = NameKey(id);
    item->description = TownTextKey(town);
    item->categoryName = category;
    item->TownType = town;
    // The enum's order is the page number: 0 for coins, 1 for ads, 2 for the towns.
    item->pageIndex = static_cast<int>(ShelfOf(town));
    item->animate3DObject = category == game::kSkins;
    // A skin is shown as a figure through a camera, so it gets a template and no picture. Trails
    // and tags get a picture and its moves, and a trail also the template of what is worn.
    if (category == game::kSkins) {
      item->objectTemplate = SkinTemplate(id);
      item->cameraSettings = _portrait;
    } else {
      item->previewImage = category == game::kTrails ? TrailPicture(id) : TagPicture(id);
      item->cellAnimatorController = _pictureMoves;
      if (category == game::kTrails) item->trail = TrailTemplate(id);
    }
    return item;
  }

  std::set<std::string> _ids;
  // One graph and one camera setting are shared by the items of this reader.
  engine::SharedAnimatorGraph _pictureMoves = PictureMoves();
  /// From the soles to the tallest hat.
  std::shared_ptr<CameraSettings> _portrait =
      std::make_shared<CameraSettings>(CameraSettings{.offset = {0, .95f, -6.3f},
                                                      .rotation = {4, 0, 0},
                                                      .Item3DRotation = {0, 195, 0},
                                                      .nearClipPlane = 2,
                                                      .farClipPlane = 12,
                                                      .fieldOfView = 22});
};

}  // namespace

std::vector<game::ShopItemPtr> ReadShopItems(const DataValue& table) {
  table.AllowOnly({game::kSkins, game::kTrails, game::kTags});
  ItemReader reader;
  reader.ReadCategory(table, game::kSkins, SkinIds());
  reader.ReadCategory(table, game::kTrails, TrailIds());
  reader.ReadCategory(table, game::kTags, TagIds());
  // Moved explicitly, since a member of a local object would otherwise be copied on return.
  return std::move(reader.items);
}

std::string TownTextKey(TownType town) {
  // Goes through std::data because an initializer list has no index operator. The second name, for
  // instance, gives "shop.town.Default".
  return "shop.town." + std::string(std::data(kTownNames)[static_cast<int>(town)]);
}

}  // namespace content
