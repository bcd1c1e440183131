#pragma once

#include <span>
#include <string_view>

namespace app {

/// The index of the scene to start in: the first, or on a staff device the one named by `--scene NAME`.
/// Anything else throws, with a message for whoever typed it. For after `SetUp`.
int FirstScene(std::span<const std::string_view> arguments);

}  // namespace app
