/*
 * Turns the two tables and the shop's items into the rotation of daily races, in the order of the
 * entries. ReadDailyRaces goes through the entries, and its helpers find the course, the reward
 * times and the three rewards. The first bad value is refused on the spot, so a rotation that is
 * returned is complete.
 */
#include "content/daily/daily_table.h"

#include "content/course/piece_template.h"
#include "content/daily/town_pictures.h"
#include "game/meta/shop/sub_shop_item.h"

namespace content {
namespace {

using engine::DataValue;
using game::DailyRace;

// Only the course that matches is read into a piece. If two share a name, the first is taken.
engine::Template ReadCourse(const DataValue& name, const DataValue& courses) {
  for (const DataValue& course : courses.Items()) {
    if (course["name"].AsText() == name.AsText()) return PieceTemplate(Piece::Read(course, Piece::Use::Town));
  }
  // Refuse throws, so no return is needed after it; FindReward ends the same way.
  name.Refuse("is the name of no town course");
}

void ReadRewardTimes(const DataValue& entry, DailyRace& race) {
  const std::vector<DataValue> times = entry.Items();
  const std::array fields{&race.BestRewardTime, &race.SecondRewardTime, &race.ThirdRewardTime,
                          &race.FourthRewardTime};
  if (times.size() != fields.size()) entry.Refuse("must hold four times");
  for (std::size_t i = 0; i < fields.size(); ++i) {
    *fields[i] = times[i].AsFloat();
    // Times must rise strictly, and the first must be above 0. Of 20, 25, 25 and 30, the third is
    // refused for equalling the second.
    if (*fields[i] <= (i == 0 ? 0 : *fields[i - 1])) times[i].Refuse("must be longer than the one before");
  }
}

DailyRace::ItemPtr FindReward(const DataValue& town, game::TownType type, std::string_view category,
                              std::span<const DailyRace::ItemPtr> shopItems) {
  for (const auto& item : shopItems) {
    // The category is compared first, so AsSubShopItem is asked only about items of the wanted
    // kind.
    if (item->categoryName == category && game::AsSubShopItem(item)->TownType == type) return item;
  }
  town.Refuse("has no item among the " + std::string(category));
}

}  // namespace

std::vector<DailyRace> ReadDailyRaces(const DataValue& races, const DataValue& courses,
                                      std::span<const DailyRace::ItemPtr> shopItems) {
  // The slots' order, shared with the card's cells and the coin rewards: tag, trail, skin.
  constexpr std::array<std::string_view, DailyRace::kRewardSlots> kRewardOrder{game::kTags, game::kTrails,
                                                                               game::kSkins};
  std::vector<DailyRace> rotation;
  for (const DataValue& entry : races.Items()) {
    entry.AllowOnly({"id", "town", "course", "rewardTimes"});
    DailyRace race;
    race.Id = entry["id"].AsText();
    if (std::ranges::count(rotation, race.Id, &DailyRace::Id) > 0) entry["id"].Refuse("is taken");
    // The choice's index picks the town, so these names must keep the order of kTowns. With four
    // towns, the fifth entry has to be New York again.
    race.TownType = kTowns.at(entry["town"].AsChoice({"NewYork", "Paris", "Tokyo", "Rio"}));
    // A race takes its scenery by its place in the rotation.
    if (race.TownType != kTowns[rotation.size() % kTowns.size()])
      entry["town"].Refuse("is out of the sceneries' order");
    race.Pattern = ReadCourse(entry["course"], courses);
    ReadRewardTimes(entry["rewardTimes"], race);
    for (int slot = 0; slot < DailyRace::kRewardSlots; ++slot) {
      race.ShopItems[slot] = FindReward(entry["town"], race.TownType, kRewardOrder[slot], shopItems);
    }
    rotation.push_back(std::move(race));
  }
  // The loop passes over an empty table without complaint, so it is refused here.
  if (rotation.empty()) races.Refuse("must hold a race");
  return rotation;
}

}  // namespace content
