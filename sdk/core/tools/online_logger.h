#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "foundation/core/singleton.h"
#include "sdk/core/names.h"

namespace Velkor::Tools::Scenix {

/// Keeps a run's log lines in the cache, and uploads the runs that were kept, in as many parts as the
/// collector needs. This edition never starts it. One that does sets `sessionTimeStamp`, adds that to the id
/// store, feeds `OnLogReceived` and calls `UploadSavedLogs`.
class OnlineLogger : public Class::Singleton<OnlineLogger> {
 public:
  enum class LogType { Error, Assert, Warning, Log, Exception };

  /// A part of an upload, and how many entries it holds.
  struct Partition {
    JSONObject request;
    int count;
  };

  /// In `DataSave`: the time stamps of the runs that wait for their upload.
  static constexpr const char* idStoreKey = "OnlineLogger_IdStore";
  static constexpr const char* cachedLogsKey = "OnlineLogger_CachedLogs_";

  static void InstantiateOnGameStart() {}
  static void DestroyInstance() {}

  std::int64_t sessionTimeStamp = 0;
  /// When an upload ends: its request, and whether it succeeded.
  engine::Event<const JSONObject&, bool> LogsSent;

  void OnLogReceived(const std::string& logString, const std::string& stackTrace, LogType type);
  std::string GetCurrentLogsKey() const;
  JSONObject GetCurrentLogsObject() const { return TryGetSavedLogsSession(sessionTimeStamp); }
  /// Absent when that run is not in the cache.
  static JSONObject TryGetSavedLogsSession(std::int64_t timeStamp);

  /// The newest run first. One that fails stays, without the parts that went through.
  static void UploadSavedLogs();
  static JSONObject FormatLogsRequest(std::int64_t timeStamp, const JSONArray& savedLogs);
  /// Sends the request's entries in `divider` parts, and in more whenever one is too large.
  static void SendLogsRequest(const JSONObject& request, std::int64_t id, int divider,
                              const std::string& serviceId);
  static Partition PartitionLogsObject(const JSONObject& logsRequest, int divider);
  /// Drops the first `len` entries.
  static void CutLogsObject(const JSONObject& logsRequest, int len);
  static void RemoveFromIdStore(std::int64_t id);

 private:
  JSONArray cachedLogs;
};

}  // namespace Velkor::Tools::Scenix
