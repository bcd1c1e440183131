#include "sdk/core/request/api_response.h"

#include <fmt/format.h>

#include "sdk/core/masked_text.h"

namespace Velkor::Services::DevTools::Request {
namespace {

std::string NameOf(VELKOR_STATUS status) {
  if (status == VELKOR_STATUS::SUCCESS) return "SUCCESS";
  return status == VELKOR_STATUS::ERROR ? "ERROR" : std::to_string(static_cast<int>(status));
}

}  // namespace

APIResponse APIResponse::RequireSuccess(const JSONNode& reply) {
  if (!reply.IsObject())
    throw VelkorError(ERROR_STATUS::UNKNOWN_ERROR, "The backend's reply is not a JSON object");
  APIResponse response(reply.AsObject());
  if (response.IsSuccess()) return response;
  if (response.Errors.empty())
    throw VelkorError(ERROR_STATUS::UNKNOWN_ERROR, "The backend failed without saying why");
  throw VelkorError(response.Errors.front());
}

const JSONObject& APIResponse::RequireData() const {
  if (_cameWithoutData || !Data)
    throw VelkorError(ERROR_STATUS::UNKNOWN_ERROR, "The backend's reply has no data");
  return Data;
}

void APIResponse::Init(const JSONObject& json) {
  Status = static_cast<VELKOR_STATUS>(json["status"].ToInt());
  _cameWithoutData = !json["data"];
  Data = _cameWithoutData ? JSONObject() : json["data"].AsObject();
  Errors.clear();
  if (!json["errors"].IsArray()) return;
  for (const JSONNode& error : json["errors"].AsArray()) {
    if (!error.IsObject())
      throw VelkorError(ERROR_STATUS::UNKNOWN_ERROR, "The backend's errors cannot be read");
    Errors.emplace_back(error.AsObject());
  }
}

JSONObject APIResponse::ToJSON() const {
  const JSONArray errors;
  for (const VelkorError& error : Errors) {
    errors.Add(JSONObject{{"code", static_cast<int>(error.Code)}, {"message", error.what()}});
  }
  return {{"data", Data}, {"status", static_cast<int>(Status)}, {"errors", errors}};
}

std::string APIResponse::ToString() const {
  std::string text = fmt::format("Status : {}\n", NameOf(Status));
  if (Data) text += fmt::format("Data : {}\n", sdk::MaskedText(Data));
  if (Errors.empty()) return text;
  text += "Errors : [";
  for (const VelkorError& error : Errors) {
    text += fmt::format("\tCode : {}\n\tMessage : {}\n", NameOf(error.Code), error.what());
  }
  return text + "]";
}

}  // namespace Velkor::Services::DevTools::Request
