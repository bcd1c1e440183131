#pragma once

#include "foundation/core/singleton.h"

namespace sdk {

/// Remembers the first version that ever ran on this device.
class UserDataInfos : public Velkor::Tools::Class::Singleton<UserDataInfos> {
 public:
  static constexpr const char* FIRST_VERSION_PLAYED = "FIRST_VERSION_PLAYED_BY_USER";

  UserDataInfos() { SaveFirstVersionPlayed(); }

  /// Does nothing once a version has been saved.
  void SaveFirstVersionPlayed();

  /// True for the whole of the device's first run.
  bool IsFirstSession = false;
};

}  // namespace sdk
