#pragma once

namespace Velkor::Services::UI::Model {

/// Anything that fills towards a goal, as a progress bar draws it.
class IProgressor {
 public:
  virtual ~IProgressor() = default;

  virtual int Progress() const = 0;
  virtual int Max() const = 0;
  /// From 0 to 1.
  virtual float Ratio() const = 0;
  virtual bool IsComplete() const = 0;
};

}  // namespace Velkor::Services::UI::Model
