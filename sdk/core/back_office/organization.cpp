#include "sdk/core/back_office/organization.h"

#include "sdk/core/masked_text.h"
#include "sdk/core/request/request_handler.h"

namespace Velkor::Services::Nimbora {

void Organization::Init(const JSONObject& json) {
  Name = json["name"].ToText();
  Slug = json["slug"].ToText();
  IconURL = json["icon_url"].ToText();
  Applications.clear();
  for (const JSONNode& application : json["applications"].Children()) {
    Applications.push_back(
        Tools::Extensions::JSONExtensions::ConvertInto<Application>(application.AsObject()));
  }
}

JSONObject Organization::ToJSON() const {
  return {{"name", Name},
          {"slug", Slug},
          {"icon_url", IconURL},
          {"applications", Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(Applications)}};
}

std::string Organization::ToString() const { return sdk::MaskedText(ToJSON()); }

Promise<std::shared_ptr<Organization>> OrganizationController::Create(const std::string& name,
                                                                      const std::string& slug) {
  const JSONObject form = {{"name", name}, {"slug", slug}};
  return RequestHandler::PostAsAdmin("/admin/organization/create", form, false).Then([form] {
    return std::make_shared<Organization>(form);
  });
}

}  // namespace Velkor::Services::Nimbora
