#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sdk/progression/daily_rewards/template/custom_daily_reward_component.h"

namespace engine {
struct Sprite;
}

// The icons that the package's data files name, painted from the game's own pictures. An address says what it
// shows, after "frelto/icons/" on the media host:
//
//     shirt/3d7be0          the shop's shirt, in that colour
//     trail/trail_gold      a trail's picture, as its shop cell shows it
//     tag/tag_bolt          a tag's picture
//     chest/ffe27a          the chest room's chest, tinted
//     badge/star/8a5cff     a white symbol on a disc of that colour
//     symbol/crown          a symbol with colours of its own
//
// Staff only: the records are made once and shipped, since a device never writes its package.
namespace content {

/// The picture shown for a daily reward that cannot be had yet.
inline constexpr const char* kUnavailableRewardIconUrl =
    Velkor::Template::DailyRewards::CustomDailyRewardComponent::UNAVAILABLE_PICTURE_URL;

/// Throws, naming it, for an address that does not say a picture this knows.
std::shared_ptr<engine::Sprite> PaintIcon(const std::string& url);

/// Every "icon_url" of the data files in `streamingFolder`, at any depth, and the unavailable reward's.
std::vector<std::string> IconUrlsOf(const std::filesystem::path& streamingFolder);

/// Writes a media record under `streamingFolder`/medias for each address; answers how many.
int WriteIconRecords(const std::filesystem::path& streamingFolder);

}  // namespace content
