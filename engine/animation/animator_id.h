#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The name of an animator's parameter or state, hashed. Text converts to it, at compile time where it can:
/// `static constexpr AnimatorId kClose = "Close";`
class AnimatorId {
 public:
  constexpr AnimatorId() = default;
  constexpr AnimatorId(std::string_view name) {
    for (char letter : name) _hash = (_hash ^ static_cast<std::uint8_t>(letter)) * kPrime;
  }
  constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
  AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

  constexpr bool empty() const { return _hash == kBasis; }
  constexpr bool operator==(const AnimatorId&) const = default;

 private:
  // FNV-1a.
  static constexpr std::uint32_t kBasis = 2166136261u;
  static constexpr std::uint32_t kPrime = 16777619u;

  std::uint32_t _hash = kBasis;
};

}  // namespace engine
