#pragma once

#include <memory>
#include <string>

#include "sdk/core/application/application.h"

namespace Velkor::Services::Nimbora {

/// The owner of some applications in the back office.
class Organization final : public JSONBasedClass {
 public:
  Organization() = default;
  explicit Organization(const JSONObject& json) { Init(json); }

  std::string Name;
  std::string Slug;
  std::string IconURL;
  RecordList<Application> Applications;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  std::string GetPageIndex(const std::string& /*pageIndexKey*/) const override { return Slug; }
  /// For logs, with the applications' secrets masked.
  std::string ToString() const override;
};

class OrganizationController {
 public:
  /// Answers a record of what was sent, whatever the reply holds.
  static Promise<std::shared_ptr<Organization>> Create(const std::string& name, const std::string& slug);
};

}  // namespace Velkor::Services::Nimbora
