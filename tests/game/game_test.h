#pragma once

#include <string>
#include <string_view>

#include "app/application.h"
#include "sdk/core/money/currency.h"
#include "tests/support/engine_test.h"

namespace game {
class SubShopController;
}

/// The real game on a scripted host. Until `Launch`, a test may prepare the host, the settings and the save.
class GameTest : public EngineTest {
 protected:
  /// A point of the window that no button lies under, in the menu or on an end panel.
  static inline const engine::Vec2 kOpenSky{270, 600};

  GameTest();

  /// Starts the application afresh on the same data folder, in that scene, and lets its first screen open.
  void Launch(std::string_view scene = app::kRaceScene);
  /// With that stage saved first.
  void LaunchAt(int stage);
  static void SaveCoins(int coins);

  /// Taps a widget as soon as it can be tapped.
  void TapOn(std::string_view name, double thenWait = 0);
  /// From the classic menu.
  void StartRace();
  /// Starts a race and calls it there and then. Its end panel is up, and time stopped as a finish leaves it.
  void Finish(int place);

  static bool Racing();
  static int coins();
  static game::SubShopController& shop();
  /// The SDK's wallets of the local player, which only the developer scenes show. Setting one tells no
  /// screen.
  static int Wallet(Velkor::Services::MetaGame::Shop::CURRENCY currency);
  static void SetWallet(Velkor::Services::MetaGame::Shop::CURRENCY currency, int amount);
  /// The analytics file, once what is on its way has arrived.
  std::string Statistics();

  /// Throws when no loaded scene has a `T`.
  template <class T>
  T& Find() {
    return *engine::Ref<T>(engine::Scenes::Find<T>(engine::Inactive::Include));
  }
  /// Whether an object of that name is active in the hierarchy.
  static bool Shown(std::string_view name) { return engine::Scenes::FindObject(name) != nullptr; }
};
