#include "sdk/core/tools/online_logger.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/net/http_message.h"
#include "engine/net/url.h"
#include "foundation/cache/data_cache.h"
#include "foundation/net/web_request.h"
#include "sdk/core/edition.h"
#include "sdk/core/user_data/data_save.h"
#include "sdk/core/workspace/workspace_settings.h"

namespace Velkor::Tools::Scenix {
namespace {

using IdStore = std::vector<std::int64_t>;

constexpr std::array kTypeNames = {"ERROR", "ASSERT", "WARNING", "LOG", "EXCEPTION"};

std::string KeyOf(std::int64_t id) { return OnlineLogger::cachedLogsKey + std::to_string(id); }
std::string ServiceUrl() { return sdk::Edition::Current().AddressOf("logCollectorHost") + "/services/"; }
JSONNode DataOf(const JSONObject& request) { return request["update"]["data"]; }
JSONArray LogsOf(const JSONObject& request) { return DataOf(request)["logs"].AsArray(); }

void SaveSession(std::int64_t id, const std::string& serviceId, const JSONArray& logs) {
  const JSONObject session;
  session.Set("sessionId", serviceId);
  session.Set("logs", logs);
  DataCache::CacheJSONObject(KeyOf(id), session);
}

/// One run's upload, about to send a part.
struct Upload {
  void Accepted(const JSONNode& reply) const {
    if (!reply.IsObject()) return Fail("The collector's reply is not a JSON object");
    if (divider <= 1) return Succeed();
    const std::string nextServiceId = reply["service"]["id"].ToText();
    if (nextServiceId.empty()) return Fail("The collector's reply names no service");
    OnlineLogger::CutLogsObject(request, partCount);
    SaveSession(id, nextServiceId, LogsOf(request));
    OnlineLogger::SendLogsRequest(request, id, divider - 1, nextServiceId);
  }

  void Refused(const engine::Error& error) const {
    const bool divisible = partCount > 1;
    if (!divisible || error.message() != engine::HttpResponse::kPayloadTooLarge) return Fail(error.message());
    OnlineLogger::SendLogsRequest(request, id, divider + 1, serviceId);
  }

  void Succeed() const {
    engine::Log::Info("[Online Logger] Logs with id {} sent with success !", id);
    DataCache::RemoveOne(KeyOf(id));
    OnlineLogger::RemoveFromIdStore(id);
    OnlineLogger::Instance().LogsSent.Invoke(request, true);
  }

  void Fail(std::string_view why) const {
    engine::Log::Warning("[Online Logger] Failed to send log with id {} to {} : {}", id, ServiceUrl(), why);
    OnlineLogger::Instance().LogsSent.Invoke(request, false);
  }

  JSONObject request;
  std::int64_t id;
  int divider;
  std::string serviceId;
  int partCount;
};

}  // namespace

void OnlineLogger::OnLogReceived(const std::string& logString, const std::string& stackTrace, LogType type) {
  cachedLogs.Add(JSONObject{{"logDate", DataCache::GetTimeStamp()},
                            {"type", kTypeNames.at(static_cast<std::size_t>(type))},
                            {"content", logString},
                            {"stackTrace", stackTrace}});
  SaveSession(sessionTimeStamp, "", cachedLogs);
}

std::string OnlineLogger::GetCurrentLogsKey() const { return KeyOf(sessionTimeStamp); }

JSONObject OnlineLogger::TryGetSavedLogsSession(std::int64_t timeStamp) {
  return DataCache::GetJSONObject(KeyOf(timeStamp));
}

void OnlineLogger::UploadSavedLogs() {
  IdStore ids = DataSave::Get(idStoreKey, IdStore());
  std::ranges::reverse(ids);
  for (std::int64_t id : ids) {
    if (const JSONObject session = TryGetSavedLogsSession(id)) {
      SendLogsRequest(FormatLogsRequest(id, session["logs"].AsArray()), id, 1, session["sessionId"].ToText());
    } else {
      RemoveFromIdStore(id);
    }
  }
}

JSONObject OnlineLogger::FormatLogsRequest(std::int64_t timeStamp, const JSONArray& savedLogs) {
  const engine::DeviceInfo& device = engine::CurrentHost().device();
  const engine::ApplicationInfo& application = engine::CurrentHost().application();
  const JSONObject data = {{"logs", JSONArray::Of(savedLogs)},
                           {"device", JSONObject{{"id", device.uniqueId}, {"name", device.model}}},
                           {"logDate", timeStamp}};
  return {{"update",
           JSONObject{{"name", device.name},
                      {"archive", true},
                      {"tags", JSONArray::Of({"app"})},
                      {"host", JSONObject{{"id", application.identifier}, {"name", application.productName}}},
                      {"data", data}}}};
}

void OnlineLogger::SendLogsRequest(const JSONObject& request, std::int64_t id, int divider,
                                   const std::string& serviceId) {
  const Partition part = PartitionLogsObject(request, divider);
  const Upload upload{request, id, divider, serviceId, part.count};
  NET::WebRequest::PostRequest(ServiceUrl() + engine::EncodePathSegment(serviceId), part.request,
                               WorkspaceSettings::kDefaultTimeout)
      .Then([upload](const JSONNode& reply) { upload.Accepted(reply); },
            [upload](const engine::Error& error) { upload.Refused(error); })
      .Done();
}

OnlineLogger::Partition OnlineLogger::PartitionLogsObject(const JSONObject& logsRequest, int divider) {
  const JSONArray logs = LogsOf(logsRequest);
  const int count = logs.Count() / std::max(divider, 1);
  const JSONArray first = JSONArray::Of(std::span(logs.begin(), count));
  return {FormatLogsRequest(DataOf(logsRequest)["logDate"].ToLong(), first), count};
}

void OnlineLogger::CutLogsObject(const JSONObject& logsRequest, int len) {
  const JSONArray logs = LogsOf(logsRequest);
  DataOf(logsRequest)
      .Set("logs", JSONArray::Of(std::span(logs.begin() + std::clamp(len, 0, logs.Count()), logs.end())));
}

void OnlineLogger::RemoveFromIdStore(std::int64_t id) {
  IdStore ids = DataSave::Get(idStoreKey, IdStore());
  if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
  DataSave::Set(idStoreKey, ids);
}

}  // namespace Velkor::Tools::Scenix
