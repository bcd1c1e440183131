/*
 * Keeps the waiting timer of the player's chests and prices the skipping of it. The timer is a
 * start time compared with the cache's clock at each question, so nothing ticks; the remaining
 * time and both prices follow from it. `KeepUpWithClock` has to be called for a start in the
 * future to be corrected, as the getters change nothing.
 */
#include "sdk/shop/chest/user_chest.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/cache/data_cache.h"
#include "foundation/util/random/guid.h"

namespace Velkor::Services::MetaGame::Chest {
namespace {

/// How many milliseconds of waiting one unit of premium currency buys.
double TimePerCurrency(const Application& app) {
  const JSONObject* module = app.ModulesConfig.Find("chests");
  const double time = module ? (*module)["timePerCurrency"].ToDouble() : 0;
  // Written as a negation so that NaN, which fails every comparison, is refused along with zero
  // and negatives before anything is divided by it.
  if (!(time > 0)) throw std::runtime_error("The \"chests\" module needs a positive \"timePerCurrency\"");
  return time;
}

}  // namespace

// A clock put back leaves the chest started in the device's future: it shows its whole wait, until
// `KeepUpWithClock` starts that wait again from now.
double UserChest::GetTimeRemaining() const {
  // With a wait of 10000, a start 4000 ago leaves 6000, one 12000 ago gives -2000 and is raised to
  // 0, and one 3000 ahead gives 13000 and is cut to 10000. The inner `max` keeps the upper bound
  // from falling below the lower, which `clamp` does not allow.
  return std::clamp(ActivationTime - (DataCache::GetTimeStamp() - ActivatedAt), 0.0,
                    std::max<double>(ActivationTime, 0));
}

double UserChest::GetNbCurrencyToOpen(const Application& app) const {
  // A part of a unit costs a whole one: a wait of 90000 at 60000 per unit is 1.5, so 2.
  return std::ceil(ActivationTime / TimePerCurrency(app));
}

double UserChest::GetNbCurrencyToAccelerate(const Application& app) const {
  return std::ceil(GetTimeRemaining() / TimePerCurrency(app));
}

void UserChest::SetActivatedAt(double time) { ActivatedAt = time == -1 ? DataCache::GetTimeStamp() : time; }

bool UserChest::KeepUpWithClock() {
  // A start equal to the present moment counts as past, so a chest just moved is not moved again
  // at the same reading.
  if (!IsActivated() || ActivatedAt <= DataCache::GetTimeStamp()) return false;
  SetActivatedAt(-1);
  return true;
}

void UserChest::Init(const JSONObject& json, const std::shared_ptr<ShopCategory>& category) {
  ReadChest(json, category);
  // Reading the same JSON twice without this key gives two chests that `IsSame` tells apart.
  UserCategoryProductOwnerShipId = json.Has("user_category_product_ownership_id")
                                       ? json["user_category_product_ownership_id"].ToText()
                                       : foundation::NewGuid();
  UserCategoryActivatedId = json["user_category_activated_id"].ToTextOrNone();
  ActivatedAt = json["activatedAt"].ToDouble();
  if (json.Has("products")) {
    Products = Tools::Extensions::JSONExtensions::ConvertIntoList<Shop::ShopProductRef>(
        json["products"].AsArray().DeepCopy());
  }
}

JSONObject UserChest::ToJSON() const {
  JSONObject json = ChestProduct::ToJSON();
  json.Add("user_category_product_ownership_id", UserCategoryProductOwnerShipId);
  // The parser keeps no nulls, so an activation without an id leaves the key out.
  json.Add("user_category_activated_id", UserCategoryActivatedId);
  json.Set("activatedAt", ActivatedAt);
  return json;
}

bool UserChest::IsSame(const JSONBasedClass& other) const {
  const auto* chest = dynamic_cast<const UserChest*>(&other);
  return chest && chest->UserCategoryProductOwnerShipId == UserCategoryProductOwnerShipId;
}

bool UserChest::Update(const JSONBasedClass& other) {
  const auto* chest = dynamic_cast<const UserChest*>(&other);
  if (!chest || !ShopProduct::Update(other, false)) return false;
  // Nothing is left to copy from itself once the base class has accepted the update.
  if (chest == this) return true;
  ChestElements = chest->ChestElements;
  ActivationTime = chest->ActivationTime;
  // The identity is taken over too, so `IsSame` holds between the two afterwards.
  UserCategoryProductOwnerShipId = chest->UserCategoryProductOwnerShipId;
  UserCategoryActivatedId = chest->UserCategoryActivatedId;
  ActivatedAt = chest->ActivatedAt;
  Products = chest->Products;
  return true;
}

void UserChestsSlot::Init(const JSONObject& json) {
  if (!json.Has("user_chests")) return;
  UserChests.clear();
  for (const JSONNode& chest : json["user_chests"].AsArray()) {
    UserChests.push_back(ShopProduct::Create<UserChest>(chest.AsObject(), nullptr));
  }
}

JSONObject UserChestsSlot::ToJSON() const {
  return {{"user_chests", Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(UserChests)}};
}

}  // namespace Velkor::Services::MetaGame::Chest
