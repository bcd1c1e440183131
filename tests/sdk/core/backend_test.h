#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/cache/data_cache.h"
#include "sdk/core/edition.h"
#include "sdk/core/request/velkor_error.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

/// The SDK before a real server, which has stage below "/stage" and production below "/production". The
/// package is a copy that a test may add files to; its application is "frelto".
class BackendTest : public EngineTest {
 protected:
  using Players = sdk::Edition::Players;

  BackendTest();

  /// Of the shipped edition but for its players, and for speaking plain http. Every log source is on.
  void Restart(Players players = Players::Offline);
  /// Restarts with the backend's names resolving to the server, or to nothing.
  void RestartWithBackend(bool reachable);
  /// A new run on a data folder with nothing stored.
  void StartOver();
  /// Runs `operation` from the state stored now, and stops the run after each of its frames in turn, until a
  /// run sees it settle. Each time the next run starts on what the stopped one left, and `check` looks at it,
  /// told whether the stopped run had seen the operation settle.
  void ForEachStop(const std::function<engine::Promise<>()>& operation,
                   const std::function<void(bool settled)>& check);

  void Ship(const std::string& name, std::string_view content);
  /// A success with that data.
  void AnswerData(std::string path, const std::string& data);
  void AnswerError(std::string path, int code);
  void OpenMemberSessions();

  std::vector<std::string> targets() const;
  LoopbackServer::Request lastRequest() const { return server.requests().at(server.requests().size() - 1); }

  /// The code of the `VelkorError` that the promise rejects with; 0 for any other outcome.
  template <class T>
  int AwaitCode(const engine::Promise<T>& promise) {
    AwaitError(promise);
    const auto* error = promise.error().template As<Velkor::VelkorError>();
    return error ? static_cast<int>(error->Code) : 0;
  }

  LoopbackServer server;

 private:
  engine::TemporaryFolder _package;
};

inline Velkor::JSONObject Json(std::string_view text) { return Velkor::JSONNode::Parse(text).AsObject(); }
