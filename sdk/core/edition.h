#pragma once

#include <string>

#include "foundation/core/environment.h"

namespace sdk {

/// The choices that are fixed when the SDK is built. The shipped edition is `Edition()`. Only code can choose
/// another, as the tests do: no file, variable or flag leads here.
class Edition {
 public:
  enum class Players { Offline, Online };

  explicit Edition(Players players = Players::Offline, std::string scheme = "https",
                   foundation::ENVIRONMENT environment = foundation::GetEnvironment())
      : _players(players), _scheme(std::move(scheme)), _environment(environment) {}

  static const Edition& Current();
  /// Lasts until the engine stops.
  static void Use(Edition edition);

  /// Offline, account operations are refused, and so are the loader's routes unless public or an
  /// administrator's.
  bool online() const { return _players == Players::Online; }
  /// The administrators' default environment.
  foundation::ENVIRONMENT environment() const { return _environment; }
  /// The address, without a trailing slash, of the host that the setting names.
  std::string AddressOf(std::string_view hostSetting) const;

 private:
  Players _players;
  std::string _scheme;
  foundation::ENVIRONMENT _environment;
};

}  // namespace sdk
