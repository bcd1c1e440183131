/*
 * Keeps a catalogue in the engine's state, by type and then by path. `Register` stores the
 * function that makes an asset; the first `Load` runs it and keeps the result for later loads.
 */
#include "engine/core/resources.h"

#include <map>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct Resource {
  std::function<std::shared_ptr<void>()> make;
  std::shared_ptr<void> asset;
};

struct Catalogue {
  std::map<std::type_index, std::map<std::string, Resource, std::less<>>> byType;
};

}  // namespace

void Resources::Register(std::type_index type, std::string path,
                         std::function<std::shared_ptr<void>()> make) {
  // Registering a path again replaces its entry and drops the asset kept there.
  PerEngine<Catalogue>().byType[type][std::move(path)] = {std::move(make), nullptr};
}

std::shared_ptr<void> Resources::Load(std::type_index type, std::string_view path) {
  auto& byPath = PerEngine<Catalogue>().byType[type];
  const auto found = byPath.find(path);
  if (found == byPath.end()) return nullptr;
  Resource& resource = found->second;
  // `make` may itself load or register other assets, since map entries stay in place when others
  // are added. A null result is not remembered: the next load calls `make` again.
  if (!resource.asset) resource.asset = resource.make();
  return resource.asset;
}

}  // namespace engine
