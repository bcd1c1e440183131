/*
 * Decides whether the player counts as European, from a setting or else from the name of the
 * device's time zone. Zones are ruled out by their region's prefix, so an unfamiliar name counts
 * as European.
 */
#include "desktop/native/europe.h"

#include <algorithm>
#include <array>

#include "engine/host/host.h"
#include "engine/storage/settings.h"

namespace desktop {
namespace {

constexpr auto kOtherRegions = std::to_array<std::string_view>(
    {"Africa/", "America/", "Antarctica/", "Asia/", "Atlantic/", "Australia/", "Brazil/", "Canada/", "Chile/",
     "Indian/", "Mexico/", "Pacific/", "US/"});

/// Under European law, though filed under one of those.
constexpr auto kOutlyingZones = std::to_array<std::string_view>(
    {"Africa/Ceuta", "America/Cayenne", "America/Guadeloupe", "America/Marigot", "America/Martinique",
     "Asia/Famagusta", "Asia/Nicosia", "Atlantic/Azores", "Atlantic/Canary", "Atlantic/Faroe",
     "Atlantic/Madeira", "Atlantic/Reykjavik", "Indian/Mayotte", "Indian/Reunion"});

}  // namespace

bool IsInEurope() {
  // The order must match the list of words below, since the choice comes back as an index into it.
  enum Choice { kAuto, kYes, kNo };
  const int choice = engine::Settings::Get("inEurope").AsChoice({"auto", "yes", "no"});
  return choice == kAuto ? IsEuropeanTimeZone(engine::CurrentHost().device().timeZone) : choice == kYes;
}

bool IsEuropeanTimeZone(std::string_view zone) {
  // The exceptions come first: "Atlantic/Canary" passes here despite its prefix, "Asia/Tokyo"
  // fails both tests, and "Europe/Paris" passes the second.
  return std::ranges::count(kOutlyingZones, zone) > 0 ||
         std::ranges::none_of(kOtherRegions,
                              [zone](std::string_view region) { return zone.starts_with(region); });
}

}  // namespace desktop
