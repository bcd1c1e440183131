#include "content/scenes/race_scene.h"

#include "content/music/music_player.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

using engine::SceneObject;

// Objects wake in the order they are added, and `GameController` starts the others from its own waking.
void Build(SceneObject& root) { BuildMusicPlayer(root); }

}  // namespace

engine::Template RaceScene() { return {"Race", Build}; }

}  // namespace content
