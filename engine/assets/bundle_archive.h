#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Bytes that are no bundle, or a bundle that breaks its bounds.
class BundleError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A bundle's file: a zip archive of named bytes. It is only ever unpacked into memory, so a name is no path.
class BundleArchive {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;

  static constexpr std::size_t kMostEntries = 4096;
  /// Of all entries together, unpacked.
  static constexpr std::size_t kMostBytes = 64 << 20;

  /// Trusts nothing in `archive`: sizes and checksums are checked. Throws a `BundleError`.
  static Entries Unpack(std::string_view archive);
  static std::string Pack(const Entries& entries);
};

}  // namespace engine
