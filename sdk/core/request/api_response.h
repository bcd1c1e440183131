#pragma once

#include <string>
#include <vector>

#include "sdk/core/request/velkor_error.h"

namespace Velkor::Services::DevTools::Request {

enum class VELKOR_STATUS { SUCCESS = 1, ERROR = 0 };

/// The backend's reply to any call: {"status", "data", "errors"}.
class APIResponse : public JSONBasedClass {
 public:
  /// A success with empty data.
  APIResponse() = default;
  explicit APIResponse(const JSONObject& json) { APIResponse::Init(json); }

  static APIResponse SuccessResponse() { return {}; }
  static APIResponse FailResponse() { return APIResponse(JSONObject{{"status", 0}}); }

  /// Decodes a reply that is a success. Throws the first error of any other, or else an `UNKNOWN_ERROR`.
  static APIResponse RequireSuccess(const JSONNode& reply);

  VELKOR_STATUS Status = VELKOR_STATUS::SUCCESS;
  /// Empty when the reply has no "data", and absent when that is not an object.
  JSONObject Data;
  std::vector<VelkorError> Errors;

  bool IsSuccess() const { return Status == VELKOR_STATUS::SUCCESS; }
  /// `Data`, for those who cannot do without: throws a `VelkorError` unless the reply came with a data
  /// object.
  const JSONObject& RequireData() const;

  using JSONBasedClass::Init;
  /// Throws a `VelkorError` when one of the errors is not an object.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  /// For logs, with the secrets masked.
  std::string ToString() const override;

 private:
  bool _cameWithoutData = false;
};

}  // namespace Velkor::Services::DevTools::Request

namespace Velkor {
using Services::DevTools::Request::APIResponse;
}  // namespace Velkor
