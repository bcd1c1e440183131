#include "content/scenes/ab_tests.h"

#include "kits/ab_testing/ab_testing.h"

namespace content {

void BuildAbTests(engine::SceneObject& scene) {
  // One level down, so that it goes with the scene and a reload does not leave two.
  auto& tests =
      scene.AddChild("Experiments").AddChild("ABTesting").Add<Velkor::Orvan::ABTesting::ABTesting>();
  tests.ABTestingConfigs = {
      {.ABTestName = "DailyRace", .groups = {{"WithPoint", 1}, {"WithoutPointAndNerf", 1}, {"WithNerf", 1}}}};
}

}  // namespace content
