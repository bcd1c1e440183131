// The loader's way to the backend: the offline gate, the pool, and the result within a reply.
#include "engine/core/engine.h"
#include "engine/net/http_message.h"
#include "sdk/core/edition.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/core/request/request_handler.h"
#include "sdk/core/request/requests_pool.h"

namespace Velkor::Services::DevTools {
namespace {

Request::RequestsPool& Pool() { return engine::PerEngine<Request::RequestsPool>(); }

Promise<APIResponse> Post(const Load& load) {
  if (load.adminUse)
    return RequestHandler::PostAsAdmin(load.route, load.parameters, load.useAppSlug, false, load.file);
  return RequestHandler::Post(load.route, load.parameters, load.needSDKInitialized, load.file);
}

Promise<APIResponse> PostBehindPool(const Load& load) {
  return Pool()
      .Flush()
      .Then([load] { return Post(load); })
      .Catch([load](const engine::Error& error) -> APIResponse {
        // Only this failure proves that the backend has not seen the call, so that sending it again is safe.
        if (error.message() == engine::HttpResponse::kUnresolvedHost) {
          Pool().AddRequest({load.route, load.parameters, load.useAppSlug});
        }
        error.Throw();
      });
}

Promise<APIResponse> PostThroughGate(const Load& load, const std::string& refusal) {
  const bool allowed =
      sdk::Edition::Current().online() || load.adminUse || Request::IsPublicRoute(load.route);
  if (!allowed) return Promise<APIResponse>::Rejected(engine::Error(refusal));
  return load.poolRequest ? PostBehindPool(load) : Post(load);
}

template <class Json>
Json RequireKind(Json result, const std::string& dataKey) {
  if (!result)
    throw VelkorError(ERROR_STATUS::UNKNOWN_ERROR, "The backend's \"" + dataKey + "\" is of the wrong kind");
  return result;
}

JSONObject ObjectIn(const APIResponse& reply, const std::string& dataKey) {
  const JSONObject& data = reply.RequireData();
  return dataKey.empty() ? data : RequireKind(data[dataKey].AsObject(), dataKey);
}

JSONArray ArrayIn(const APIResponse& reply, const std::string& dataKey) {
  if (dataKey.empty()) throw std::invalid_argument("dataKey should be defined");
  return RequireKind(reply.RequireData()[dataKey].AsArray(), dataKey);
}

}  // namespace

Promise<APIResponse> DataLoader::GetInternetResponse(const Load& load) {
  return PostThroughGate(load, "OFFLINE SELECTED");
}

Promise<JSONArray> DataLoader::GetInternetArray(const Load& load, bool isList) {
  return GetInternetResponse(load).Then([dataKey = load.dataKey, isList](const APIResponse& reply) {
    return isList ? ArrayIn(reply, dataKey) : JSONArray::Of({ObjectIn(reply, dataKey)});
  });
}

Promise<JSONObject> DataLoader::GetInternetObject(const Load& load) {
  return PostThroughGate(load, "SETUP NO INTERNET").Then([dataKey = load.dataKey](const APIResponse& reply) {
    return ObjectIn(reply, dataKey);
  });
}

Promise<bool> DataLoader::FlushRequestsPool() { return Pool().Flush(); }

}  // namespace Velkor::Services::DevTools
