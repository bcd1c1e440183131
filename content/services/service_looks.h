#pragma once

#include <string>

#include "content/ui/panel.h"
#include "content/ui/text.h"
#include "engine/ui/button.h"

// The looks that the SDK's screens share, after the game's shop and chest room: cells raised on the ink,
// their corner badges, the marks of what is picked and what is locked, and the developer scenes' own screen.
namespace content {

/// A developer scene's screen: the ink, with a title in capitals under the wallets' row, or at `titleY` from
/// the top on a screen that has no such row.
Box DeveloperScreen(engine::SceneObject& root, const std::string& name, const std::string& title,
                    float titleY = -96);

/// The ground of a cell, raised on the ink. It fills the cell.
Panel CellGround(engine::SceneObject& cell);
/// A small heading in the shop's yellow, against the left of a `width` that it spans.
Text ShelfHeading(engine::SceneObject& parent, float width, float height);
/// A disc, or a pill once sized, just inside one of the parent's top corners.
Panel CornerBadge(engine::SceneObject& parent, std::string name, engine::Color ground, engine::Vec2 corner);
/// A lighter ground with a green ring and a tick, as the shop marks the item in use. Hidden.
Panel SelectedLook(engine::SceneObject& cell);
/// A dim cover with a padlock, over what the player does not own.
Panel LockedLook(engine::SceneObject& cell);
/// Makes the object a button that dips at each tap, as the shop's cells do.
engine::ui::Button& AnswerTaps(engine::SceneObject& object);

}  // namespace content
