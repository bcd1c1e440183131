#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using NativeValue = std::variant<std::monostate, bool, std::int64_t, std::string, std::vector<std::int64_t>>;
using NativeArguments = std::vector<NativeValue>;

/// Calls by name to the device's native side, and its messages back. Whoever hosts the engine provides the
/// methods before the first scene is loaded.
class NativeBridge {
 public:
  using Method = std::function<NativeValue(const NativeArguments&)>;

  static void Provide(const std::string& className, const std::string& method, Method answer);

  /// Throws when the native side has no such method, and passes on what the method throws.
  static NativeValue Call(const std::string& className, const std::string& method,
                          const NativeArguments& arguments = {});

  /// At the next frame's start, calls `OnNativeMessage` on the behaviours of the active object with that
  /// name.
  static void SendToScene(std::string objectName, std::string method, std::string argument);
};

}  // namespace engine
