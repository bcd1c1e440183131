#pragma once

namespace game {

/// Tells the reflection registry what the inspector may show of the game's components.
void DescribeInspectedTypes();

}  // namespace game
