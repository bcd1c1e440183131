#pragma once

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Calls one of a component's hooks. What it throws is logged, with the component and its object.
template <class Call>
void RunHook(const Component& component, Call&& call) {
  try {
    call();
  } catch (...) {
    Log::CurrentException(ShortTypeName(typeid(component)) + " of \"" + component.object().name() + "\"");
  }
}

}  // namespace engine
