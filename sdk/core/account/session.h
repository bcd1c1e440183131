#pragma once

#include <optional>
#include <string>

#include "foundation/core/singleton.h"
#include "sdk/core/names.h"

namespace sdk {

/// The player's login with the backend, kept across runs. Setting a field does not save it.
class Session final : public JSONBasedClass, public Velkor::Tools::Class::Singleton<Session> {
 public:
  static constexpr const char* CACHE_KEY = "UserSession";

  /// As it was saved; failing that, closed and anonymous.
  Session();

  std::string DeviceId;
  std::optional<std::string> Id;
  std::optional<std::string> Token;
  /// The backend's time at the login, as it came.
  std::string Now;
  bool IsAnonymous = true;

  bool IsOpen() const { return Id.has_value(); }

  using JSONBasedClass::Init;
  /// From the data of a login's reply. Saves, unless this `isReload`.
  void Init(const JSONObject& json) override { Init(json, false); }
  void Init(const JSONObject& json, bool isReload);
  JSONObject ToJSON() const override;
  /// For logs: it has no token.
  std::string ToString() const override;

  void Save() const;
  void Close();
};

}  // namespace sdk
