#pragma once

#include "engine/tasks/promise.h"
#include "foundation/json/json_extensions.h"

// What nearly every declaration of the SDK is made of, under its short name.
namespace Velkor {
using engine::Promise;
}  // namespace Velkor

namespace sdk {
using engine::Promise;
using Velkor::JSONArray;
using Velkor::JSONBasedClass;
using Velkor::JSONNode;
using Velkor::JSONObject;
}  // namespace sdk
