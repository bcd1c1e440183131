#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "foundation/json/json_based_class.h"
#include "foundation/tasks/sequence.h"

namespace game {

/// A record to store: the custom user data keeps it as {"test", "boolTest"}, and leaves out the private flag.
class MyClass final : public Velkor::Libs::JSON::JSONBasedClass {
 public:
  MyClass() = default;
  MyClass(bool flag, std::string text) : test(std::move(text)), boolTest(flag), _boolTest(flag) {}

  using JSONBasedClass::Init;
  void Init(const Velkor::JSONObject& json) override;
  Velkor::JSONObject ToJSON() const override;

  std::string test;
  bool boolTest = false;

 private:
  bool _boolTest = false;
};

/// For developers: stores records in the custom user data, pushes and pulls them, and goes on writing for a
/// minute so that the timed pushes show. Every read and every answer of the backend is logged.
class datacacheTest final : public engine::Behaviour {
 private:
  void OnFirstFrame() override;
  void OnDestroyed() override;

  Velkor::Sequence _writes;
};

}  // namespace game
