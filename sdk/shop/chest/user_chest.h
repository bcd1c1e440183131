#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "sdk/core/application/application.h"
#include "sdk/shop/chest/chest_product.h"

namespace Velkor::Services::MetaGame::Chest {

/// A chest that the player owns, waiting in a slot. It keeps a copy of the chest as it was when it came, so
/// that a later catalogue does not change it. Times are milliseconds since 1970, UTC, by the cache's clock.
class UserChest final : public ChestProduct {
 public:
  /// Which of the player's chests this is; a new one for JSON without it.
  std::string UserCategoryProductOwnerShipId;
  /// The backend's id of the activation, if any.
  std::optional<std::string> UserCategoryActivatedId;
  /// When the timer started; 0 when it has not.
  double ActivatedAt = 0;
  /// Read when the backend sends them, never written.
  std::optional<RecordList<Shop::ShopProductRef>> Products;

  bool IsActivated() const { return ActivatedAt > 0; }
  /// 0 once the time is over, and for a chest that is not activated; never more than the whole wait.
  double GetTimeRemaining() const;
  bool IsActivationTimeOver() const { return GetTimeRemaining() == 0; }
  /// The whole wait of a chest not yet activated.
  std::chrono::milliseconds GetTimeBeforeUnlockFree() const {
    return std::chrono::milliseconds(ActivationTime);
  }
  // Whole numbers of premium currency, as the application's "chests" module prices the wait. Throw when its
  // "timePerCurrency" is missing or not positive.
  /// To open a chest that is not activated.
  double GetNbCurrencyToOpen(const Application& app) const;
  /// To open an activated chest at once.
  double GetNbCurrencyToAccelerate(const Application& app) const;
  /// -1 stands for now.
  void SetActivatedAt(double time);
  /// Moves to now the start of an activated chest that the device's clock has gone back behind, so that its
  /// wait runs again from its whole length rather than standing still until the clock catches up. True when
  /// it moved.
  bool KeepUpWithClock();

  using ChestProduct::Init;
  void Init(const JSONObject& json, const std::shared_ptr<ShopCategory>& category) override;
  JSONObject ToJSON() const override;
  /// The same owned chest: two chests of one product are two chests.
  bool IsSame(const JSONBasedClass& other) const override;
  using ChestProduct::Update;
  /// Takes the other chest's product, timer and ids.
  bool Update(const JSONBasedClass& other) override;
};

/// The player's owned chests, in the order they came.
class UserChestsSlot final : public JSONBasedClass {
 public:
  UserChestsSlot() = default;
  explicit UserChestsSlot(const JSONObject& json) { UserChestsSlot::Init(json); }

  RecordList<UserChest> UserChests;

  using JSONBasedClass::Init;
  /// {"user_chests": [...]}; JSON without it keeps the list.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

}  // namespace Velkor::Services::MetaGame::Chest
