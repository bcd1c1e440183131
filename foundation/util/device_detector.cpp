/*
 * Takes the window's diagonal in inches, calls anything above a limit a tablet and the rest
 * phones, and keeps the answer with the engine.
 */
#include "foundation/util/device_detector.h"

#include "engine/core/engine.h"
#include "engine/host/host.h"

namespace Velkor::Tools {
namespace {

using DEVICE_TYPE = DeviceDetector::DEVICE_TYPE;

constexpr float kLargestPhoneInches = 6.5f;

DEVICE_TYPE Detect() {
  const engine::Host& host = engine::CurrentHost();
  // 1080 by 1920 pixels at 400 dots per inch are 2.7 by 4.8 inches, a diagonal of about 5.5, hence
  // a phone.
  const float diagonal = glm::length(engine::Vec2(host.windowSize()) / host.device().dotsPerInch);
  return diagonal > kLargestPhoneInches ? DEVICE_TYPE::TABLET : DEVICE_TYPE::PHONE;
}

// Detection runs when this is constructed; later calls read the stored type.
struct ActiveDevice {
  DEVICE_TYPE type = Detect();
};

}  // namespace

DEVICE_TYPE DeviceDetector::GetAndroidDeviceType() { return engine::PerEngine<ActiveDevice>().type; }

}  // namespace Velkor::Tools
