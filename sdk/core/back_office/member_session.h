#pragma once

#include <optional>
#include <string>

#include "foundation/core/environment.h"
#include "sdk/core/names.h"

namespace Velkor::Services::Nimbora {

/// A back-office member's login with one backend. It is never stored: every run begins logged out.
class MemberSession final : public JSONBasedClass {
 public:
  explicit MemberSession(foundation::ENVIRONMENT environment = foundation::ENVIRONMENT::STAGE)
      : Environment(environment) {
    Init(nullptr);
  }

  std::optional<std::string> Id;
  std::optional<std::string> Token;
  std::string DeviceId;
  foundation::ENVIRONMENT Environment;

  bool IsOpen() const { return Id && Token; }
  /// From the data of a login's reply.
  void Open(const JSONObject& json) { Init(json); }
  void Close() { Id = Token = std::nullopt; }
  /// Stores nothing: a member's token stays in memory.
  void Save() const {}

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  /// For logs, with the token masked.
  std::string ToString() const override;
};

}  // namespace Velkor::Services::Nimbora
