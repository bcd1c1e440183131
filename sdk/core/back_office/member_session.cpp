#include "sdk/core/back_office/member_session.h"

#include "engine/host/host.h"
#include "sdk/core/masked_text.h"

namespace Velkor::Services::Nimbora {

void MemberSession::Init(const JSONObject& json) {
  Id = json["id"].ToTextOrNone();
  Token = json["token"].ToTextOrNone();
  DeviceId = json["deviceId"].ToTextOrNone().value_or("ADMIN_" + engine::CurrentHost().device().uniqueId);
}

JSONObject MemberSession::ToJSON() const { return {{"id", Id}, {"token", Token}, {"deviceId", DeviceId}}; }

std::string MemberSession::ToString() const { return sdk::MaskedText(ToJSON()); }

}  // namespace Velkor::Services::Nimbora
