#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "sdk/core/names.h"
#include "sdk/core/request/error_status.h"

namespace Velkor::Services::DevTools::Request {

/// A failure with one of the backend's codes.
class VelkorError final : public std::runtime_error {
 public:
  VelkorError(ERROR_STATUS code, const std::string& message) : std::runtime_error(message), Code(code) {}
  /// From {"code", "message"}.
  explicit VelkorError(const JSONObject& json);

  ERROR_STATUS Code;
};

/// Whether a rejection is a `VelkorError` with one of these codes.
bool HasCode(const engine::Error& error, std::initializer_list<ERROR_STATUS> codes);

}  // namespace Velkor::Services::DevTools::Request

namespace Velkor {
using Services::DevTools::Request::ERROR_STATUS;
using Services::DevTools::Request::HasCode;
using Services::DevTools::Request::VelkorError;
}  // namespace Velkor
