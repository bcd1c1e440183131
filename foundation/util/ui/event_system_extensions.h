#pragma once

namespace Velkor::Tools::Extensions {

class EventSystemExtensions {
 public:
  /// Whether the pointer is over a button or an image. Also true while the event system is switched off: the
  /// screen is then busy, and a tap is meant for nobody.
  static bool IsTouchOverUIObject();
};

}  // namespace Velkor::Tools::Extensions
