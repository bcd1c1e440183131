#include "sdk/core/request/api_request.h"

#include "sdk/core/masked_text.h"

namespace Velkor::Services::DevTools::Request {

bool APIRequest::UseAdmin() const {
  return Route.find("admin") != std::string::npos || Route.find("master") != std::string::npos;
}

void APIRequest::Init(const JSONObject& json) {
  if (!json) return;
  Route = json["route"].ToText();
  Parameters = json["parameters"].AsObject();
  UseAppSlug = json["useAppSlug"].ToBool();
}

JSONObject APIRequest::ToJSON() const {
  return {{"route", Route}, {"parameters", Parameters}, {"useAppSlug", UseAppSlug}};
}

std::string APIRequest::ToString() const { return sdk::MaskedText(ToJSON()); }

}  // namespace Velkor::Services::DevTools::Request
