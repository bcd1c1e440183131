#pragma once

#include <string>

#include "foundation/core/singleton.h"

namespace Velkor::Services::ExternalServices::GDPR {

/// Where the device is. This base stands in where there is no native side to ask.
class EditorGDPRBridge {
 public:
  virtual ~EditorGDPRBridge() = default;

  virtual bool IsInEurope() const { return true; }
  virtual std::string GetIsoCode() const { return "EDITOR"; }
  virtual std::string GetTimeZone() const { return "EDITOR"; }
};

/// Asks the native side every time, and throws when that fails.
class AndroidGDPRBridge : public EditorGDPRBridge {
 public:
  bool IsInEurope() const override;
  std::string GetIsoCode() const override;
  std::string GetTimeZone() const override;
};

/// With no native side to ask, everybody is asked for consent.
class iOSGDPRBridge : public EditorGDPRBridge {};

/// This platform's bridge.
class GDPRBridge final : public AndroidGDPRBridge, public Tools::Class::Singleton<GDPRBridge> {
 public:
  /// `IsInEurope`, where a failure counts as yes: nobody is taken to have agreed unasked.
  bool ConsentLawApplies() const;
};

}  // namespace Velkor::Services::ExternalServices::GDPR
