#pragma once

#include <string>

#include "sdk/core/names.h"

namespace Velkor::Services::DevTools::Request {

/// A backend call that is kept for later.
class APIRequest final : public JSONBasedClass {
 public:
  APIRequest() = default;
  APIRequest(std::string route, JSONObject parameters, bool useAppSlug)
      : Route(std::move(route)), Parameters(std::move(parameters)), UseAppSlug(useAppSlug) {}

  std::string Route;
  JSONObject Parameters;
  bool UseAppSlug = false;

  bool UseAdmin() const;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  /// For logs, with the secrets masked.
  std::string ToString() const override;
};

}  // namespace Velkor::Services::DevTools::Request
