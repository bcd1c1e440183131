#include "engine/host/host.h"

#include "engine/core/engine.h"

namespace engine {

Host& CurrentHost() { return Engine::Current().host(); }

std::filesystem::path AssetsBesideProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace engine
