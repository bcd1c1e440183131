#pragma once

#include <string_view>

namespace desktop {

/// Whether European consent law applies to the player: the setting "inEurope" when it is "yes" or "no", and
/// when it is "auto" what the device's time zone suggests.
bool IsInEurope();

/// A zone that names no place, such as "UTC" or none at all, counts as European: asking is the safer mistake.
bool IsEuropeanTimeZone(std::string_view zone);

}  // namespace desktop
