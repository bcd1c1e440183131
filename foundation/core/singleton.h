#pragma once

#include <stdexcept>

#include "engine/core/engine.h"

namespace Velkor::Tools::Class {

/// The base of an ordinary class that has one instance, made on first use and kept until the engine stops.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    T& instance = engine::PerEngine<T>();
    engine::PerEngine<Made>().made = true;
    return instance;
  }

 protected:
  /// For the constructor of a class of which there must never be a second.
  static void RefuseSecondInstance() {
    if (engine::PerEngine<Made>().made)
      throw std::logic_error("You shouldn't create a new instance of this class");
  }

 private:
  struct Made {
    bool made = false;
  };
};

}  // namespace Velkor::Tools::Class
