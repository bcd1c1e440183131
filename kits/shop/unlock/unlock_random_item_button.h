#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/button.h"
#include "kits/shop/screen/shop_item_ui.h"

namespace Velkor::Orvan::Shop {

/// Unlocks one locked item of the page on show, at random: a light walks over the candidates, faster and
/// faster, and the item that it lands on is won. The player has paid by then, so a walk that is cut short
/// lands at once.
class UnlockRandomItemButton : public engine::Behaviour {
 public:
  using Cell = engine::Ref<ShopItemUI>;
  using Cells = std::vector<Cell>;

  // Set by the scene.
  /// The one on this object when left empty.
  engine::Ref<engine::ui::Button> _button;
  /// The first pause of the walk, and how much shorter each is than the one before.
  float startDelay = 0.4f;
  float delayChange = 0.03f;
  int nbRepeat = 17;
  /// A lone candidate is selected regardless.
  bool autoSelectItem = true;

  /// Shows the button for as long as there is something to win.
  virtual void UpdateButtonState();
  virtual void Onclick();
  virtual engine::Task UnlockRandomAnimation(Cells items, engine::Action onFinished);
  virtual Cells GetUnlockableItems() const;
  /// Never `last`, unless there is no other.
  virtual Cell GetNextRandom(Cells list, Cell last) const;

  bool walking() const { return _walk.has_value(); }

 protected:
  /// Of the locked items that `offered` accepts, in the shop's order.
  static Cells LockedCells(const std::function<bool(const ShopItemPtr&)>& offered);
  /// -1 when there is none.
  static int PageOnShow();
  static bool InActiveCategory(const ShopItem& item);

  void OnEnabled() override;
  void OnDisabled() override { Land(); }
  void OnQuit() override { Land(); }

 private:
  struct Walk {
    Cells candidates;
    engine::Action onFinished;
    Cell lit;
  };

  void Light(Cell cell);
  void Land();
  void Grant(Cell cell, bool alone) const;

  std::optional<Walk> _walk;
  engine::TaskHandle _walkTask;
};

/// Lets another button press a random unlock.
class UnlockRandomItemButtonBridge final : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<UnlockRandomItemButton> script;

  void OnClick() const { script->Onclick(); }
};

}  // namespace Velkor::Orvan::Shop
