/*
 * Holds the named pools in one map per engine, whose entries stay put, so a returned reference
 * survives the making of other pools.
 */
#include "foundation/core/reactive/listener_pool.h"

#include "engine/core/engine.h"

namespace foundation {
namespace {

struct Pools {
  std::map<std::string, ListenerPool> byName;
};

}  // namespace

ListenerPool& EventListenerCenter::GetPool(const std::string& key) {
  return engine::PerEngine<Pools>().byName[key];
}

void EventListenerCenter::DestroyPool(const std::string& key) {
  engine::PerEngine<Pools>().byName.erase(key);
}

}  // namespace foundation
