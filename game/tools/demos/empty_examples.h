#pragma once

#include "engine/scene/behaviour.h"

namespace game {

/// Does nothing, at start or in any frame: a place to try out compression by hand.
class TestCompression final : public engine::Behaviour {};

/// An empty settings asset, to show how one is declared.
struct ScriptableObjectsExample {};

}  // namespace game
