#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace engine {
class Material;
struct Sprite;
}  // namespace engine

// Everything that a runner can wear. Each list of ids is in the shop's order: nine everyday items, of which
// the first is free, six rare ones, then those of New York, Paris, Tokyo and Rio. An unknown id throws.
// Meshes are made when they are first drawn, and pictures as they are made in a run that draws.
namespace content {

std::vector<std::string_view> SkinIds();
/// An animated figure that faces +Z, with its soles 0.55 below the root and its head's top about 1.2 above.
/// The root has a `SkinReferences` and an animator, which answers to the race's parameters and the shop's.
engine::Template SkinTemplate(std::string_view id);
/// Paints the figure's face, models its body and sends both to the graphics card, if the run draws: the most
/// of what the frame that first shows one would pay. Answers whether any of it was still to do.
bool PrepareSkin(std::string_view id);
/// Lets the card's copies of the figure's face and body go, where no figure wears them: for what was prepared
/// and is not about to be shown. They are painted, modelled and sent again, the same, when next prepared or
/// shown. Answers whether anything went.
bool LetGoOfSkin(std::string_view id);

/// What a bot wears in place of a skin's "BC1" and "BC2", so that the player stands out.
std::shared_ptr<engine::Material> BotMaterial1();
std::shared_ptr<engine::Material> BotMaterial2();

std::vector<std::string_view> TrailIds();
/// For one hand.
engine::Template TrailTemplate(std::string_view id);
/// For the shop's cell.
std::shared_ptr<engine::Sprite> TrailPicture(std::string_view id);

std::vector<std::string_view> TagIds();
/// For the shop's cell and the runner's back alike.
std::shared_ptr<engine::Sprite> TagPicture(std::string_view id);

}  // namespace content
