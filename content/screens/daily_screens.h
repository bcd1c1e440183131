#pragma once

#include "content/screens/menu_panel.h"

namespace content {

/// The two ways to another try.
struct RetryButtons {
  Button forCoins;
  Button forAd;
};

struct DailyScreens {
  /// The menu's daily button, and the countdown on it.
  Button enter;
  ui::Label& countdown;

  /// The menu's daily layout.
  Box canvas;
  Button play;
  RetryButtons menuRetry;
  Button classic;

  /// The end panel: room for the score at its top, and what rises from its bottom.
  Box verdict;
  Box endSheet;
  Text tryAgain;
  RetryButtons endRetry;
  /// Not wired: its handlers must run in an order that only the daily race's builder can give.
  Button noThanks;
};

DailyScreens BuildDailyScreens(engine::SceneObject& canvas, const MenuPanel& menu,
                               game::UiController& controller, engine::Action onEndClosed);

}  // namespace content
