#pragma once

#include <string>

#include "sdk/core/names.h"

namespace sdk {

/// A claim ticket: it records that an action happened, so that a later call can say which one it claims.
class ActionToken final : public JSONBasedClass {
 public:
  ActionToken() = default;
  explicit ActionToken(const JSONObject& json) { Init(json); }
  /// For an action that the client decides itself: dated now, with a random token.
  ActionToken(const std::string& actionId, const JSONObject& payload);

  std::string action_id;
  JSONObject data;
  /// Milliseconds since 1970, UTC.
  double date = 0;
  std::string action_token;

  std::string user_token_id() const;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

}  // namespace sdk
