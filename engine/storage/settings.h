#pragma once

#include <string_view>

#include "engine/storage/data_value.h"

namespace engine {

/// What the owner of an installation may set: hosts, keys, the staff list. The package's `settings.json` has
/// the defaults; a file of the same name in the data folder overrides them key by key. Both are read on first
/// use.
class Settings {
 public:
  /// `Settings::Get("timeServer").AsText()`.
  static DataValue Get(std::string_view key);
};

}  // namespace engine
