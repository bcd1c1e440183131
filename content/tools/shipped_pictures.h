#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

namespace content {

/// Every picture that the package's data files name, by its address, as it is painted now: the
/// cross-promotion lists' icons and banners, then the game's icons for whatever else the data names. Throws,
/// naming it, for an address that nothing here can paint. The package ships each as a media record.
std::map<std::string, std::shared_ptr<engine::Sprite>> PaintShippedPictures();

}  // namespace content
