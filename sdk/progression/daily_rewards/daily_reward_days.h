#pragma once

#include "sdk/core/account/date_text.h"

namespace Velkor::Services::MetaGame::DailyRewards {

/// Midnight of the device's wall-clock date: its UTC time plus its local offset.
sdk::DateTime Today();

/// Whole days from the date of `from` to the date of `to`, the times of day dropped first; negative when `to`
/// is the earlier.
int DaysBetween(sdk::DateTime to, sdk::DateTime from);

/// Midnight of that date.
sdk::DateTime DateOf(sdk::DateTime time);

/// Never checked in, or never begun: the minimum date.
inline bool IsNever(sdk::DateTime date) { return date <= sdk::kMinimumDate; }

}  // namespace Velkor::Services::MetaGame::DailyRewards
