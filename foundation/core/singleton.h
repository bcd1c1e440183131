#pragma once

#include "engine/core/engine.h"

namespace Velkor::Tools::Class {

/// The base of an ordinary class that has one instance, made on first use and kept until the engine stops.
template <class T>
class Singleton {
 public:
  static T& Instance() { return engine::PerEngine<T>(); }
};

}  // namespace Velkor::Tools::Class
