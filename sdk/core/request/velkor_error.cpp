#include "sdk/core/request/velkor_error.h"

#include <algorithm>

namespace Velkor::Services::DevTools::Request {

VelkorError::VelkorError(const JSONObject& json)
    : VelkorError(static_cast<ERROR_STATUS>(json["code"].ToInt()), json["message"].ToText()) {}

bool HasCode(const engine::Error& error, std::initializer_list<ERROR_STATUS> codes) {
  const auto* coded = error.As<VelkorError>();
  return coded && std::ranges::count(codes, coded->Code) > 0;
}

}  // namespace Velkor::Services::DevTools::Request
