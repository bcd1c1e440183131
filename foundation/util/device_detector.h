#pragma once

namespace Velkor::Tools {

/// Tells a phone from a tablet by the size of the screen. The first answer holds for the whole run.
class DeviceDetector {
 public:
  enum class DEVICE_TYPE { UNKNOWN, PHONE, TABLET, SCENIX_EDITOR };

  static DEVICE_TYPE GetAndroidDeviceType();
  static DEVICE_TYPE GetDeviceType() { return GetAndroidDeviceType(); }
  static DEVICE_TYPE GetDeviceTypeWithoutEditor() { return GetDeviceType(); }
};

}  // namespace Velkor::Tools
