/*
 * Turns the program's arguments, without its own name, into a scene index, and rejects what it
 * can't use by throwing.
 */
#include "app/command_line.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "sdk/core/account/velkorer_checker.h"

namespace app {

int FirstScene(std::span<const std::string_view> arguments) {
  if (arguments.empty()) return 0;
  if (arguments.size() != 2 || arguments[0] != "--scene")
    throw std::invalid_argument("Usage: frelto [--scene NAME]");
  // Comes before the lookup, so a device that fails this check gets no list of scene names from
  // the error below.
  if (!Velkor::Services::ExternalServices::VelkorerChecker::IsVelkorer(""))
    throw std::runtime_error("--scene is for staff devices");

  const int index = engine::Scenes::IndexOf(arguments[1]);
  if (index < 0) {
    throw std::invalid_argument(fmt::format("There is no scene named \"{}\". The scenes are: {}",
                                            arguments[1], fmt::join(engine::Scenes::Names(), ", ")));
  }
  return index;
}

}  // namespace app
