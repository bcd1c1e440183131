#pragma once

#include <string>

#include "engine/console/node.h"

namespace engine::console {

class Console;

/// A page of the console: a title over a tree of nodes. Shared by whoever made it and the console's stack.
class View {
 public:
  virtual ~View() = default;

  virtual std::string title() const = 0;
  Node& root() { return _root; }
  /// Whether the page stays scrolled to its end as it grows.
  virtual bool followsEnd() const { return false; }

 protected:
  /// The console that last showed the view.
  Console& console() const { return *_console; }

 private:
  friend class Console;

  /// Whenever the view comes to the top of an open console: the time to fill `root`.
  virtual void OnShown() = 0;
  /// Before each frame in which it is on top.
  virtual void Update() {}

  Console* _console = nullptr;
  Node _root;
};

}  // namespace engine::console
