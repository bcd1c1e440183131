#include "sdk/core/back_office/member_session.h"

#include "engine/host/host.h"
#include "sdk/core/json_helpers.h"

namespace Velkor::Services::Nimbora {

void MemberSession::Init(const JSONObject& json) {
  Id = sdk::TextOrNone(json["id"]);
  Token = sdk::TextOrNone(json["token"]);
  DeviceId = sdk::TextOrNone(json["deviceId"]).value_or("ADMIN_" + engine::CurrentHost().device().uniqueId);
}

JSONObject MemberSession::ToJSON() const { return {{"id", Id}, {"token", Token}, {"deviceId", DeviceId}}; }

std::string MemberSession::ToString() const { return sdk::MaskedText(ToJSON()); }

}  // namespace Velkor::Services::Nimbora
