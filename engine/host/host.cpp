/*
 * Supplies the default transport with unrestricted reach, the running engine's host, and the
 * assets folder, found through the executable's own link whatever the working directory.
 */
#include "engine/host/host.h"

#include "engine/core/engine.h"
#include "engine/net/http_transport.h"

namespace engine {

std::unique_ptr<HttpTransport> Host::NewHttpTransport() { return NewCurlTransport(NetworkReach::Everywhere); }

Host& CurrentHost() { return Engine::Current().host(); }

std::filesystem::path AssetsBesideProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace engine
