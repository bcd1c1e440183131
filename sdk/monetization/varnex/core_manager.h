#pragma once

#include "foundation/core/solo_singleton.h"

namespace Varnex {

/// A platform's way of showing the publisher's legal pages.
class CoreBase {
 public:
  virtual ~CoreBase() = default;

  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenUserAgreementByWeb() = 0;
};

class CoreAndroid final : public CoreBase {
 public:
  void OpenPrivacyPolicy() override;
  void OpenUserAgreementByWeb() override;
};

/// Opens the privacy policy and the user agreement.
class CoreManager final : public Extend::SoloSingleton<CoreManager, CoreBase, CoreAndroid> {
 public:
  void init() override;

  void OpenPrivacyPolicy() { mInterface->OpenPrivacyPolicy(); }
  void OpenUserAgreementByWeb() { mInterface->OpenUserAgreementByWeb(); }
};

}  // namespace Varnex
