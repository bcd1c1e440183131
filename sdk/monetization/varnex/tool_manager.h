#pragma once

#include "foundation/core/solo_singleton.h"

namespace Varnex {

/// A platform's way of quitting.
class ToolBase {
 public:
  virtual ~ToolBase() = default;

  virtual void ApplicationExit() = 0;
};

class ToolAndroid final : public ToolBase {
 public:
  void ApplicationExit() override;
};

/// Quits the application through the publisher's native side.
class ToolManager final : public Extend::SoloSingleton<ToolManager, ToolBase, ToolAndroid> {
 public:
  void init() override;

  void ApplicationExit() { mInterface->ApplicationExit(); }
};

}  // namespace Varnex
