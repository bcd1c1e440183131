/*
 * Gives the SDK tests a private copy of the package and a loopback server, and starts and stops
 * the engine around them. The constructor points the host at the copy, writes settings that name
 * the server and starts the first run. Later restarts keep the data folder unless a test asks for
 * an empty one. Canned replies use the backend's envelope, a status beside the data or the errors.
 */
#include "tests/sdk/core/backend_test.h"

#include "engine/storage/save_file.h"
#include "foundation/core/console_tag_enabler_object.h"
#include "foundation/core/hullan_log.h"
#include "sdk/core/back_office/member_controller.h"

BackendTest::BackendTest() {
  for (const char* part : {"settings.json", "streaming", "release", "Hullan"}) {
    copy(host().assets / part, _package.path() / part, std::filesystem::copy_options::recursive);
  }
  // Comes after the copying, which reads from the folder that the host named until now.
  host().assets = _package.path();
  RestartWithBackend(true);
}

void BackendTest::Restart(Players players) {
  StartEngine();
  sdk::Edition::Use(sdk::Edition(players, "http"));
  foundation::HullanLog::consoleTagEnablerObject().SetAllTags(true);
}

void BackendTest::RestartWithBackend(bool reachable) {
  // The settings hold hosts without a scheme, since the edition set in Restart supplies "http".
  // The .invalid domain is reserved and never resolves.
  const std::string name =
      reachable ? server.url().substr(std::string_view("http://").size()) : "backend.invalid";
  const Velkor::JSONObject hosts = {{"stageApiHost", name + "/stage"},
                                    {"productionApiHost", name + "/production"},
                                    {"logCollectorHost", name}};
  WriteSettings(hosts.ToString());
  Restart();
}

void BackendTest::StartOver() {
  QuitEngine();
  for (const char* file : {"preferences.json", "preferences.previous.json"}) {
    std::filesystem::remove(host().dataFolder() / file);
  }
  Restart();
}

void BackendTest::ForEachStop(const std::function<engine::Promise<>()>& operation,
                              const std::function<void(bool settled)>& check) {
  QuitEngine();
  const engine::StoredValues before = engine::SaveFile(host().dataFolder()).Read();
  // The first round stops after 0 frames, so it covers a run that ends right after the operation
  // is called.
  for (int frames = 0; frames < 100; ++frames) {
    SCOPED_TRACE(fmt::format("stopped after {} frames", frames));
    // Puts the first state back before the engine starts; otherwise a run would begin on what the
    // one before it left.
    engine::SaveFile(host().dataFolder()).Write(before);
    Restart();
    const auto promise = operation();
    RunFrames(frames);
    const bool settled = !promise.pending();
    // A run stops between two frames: what it leaves is what its last frame saved, which is what quitting
    // saves now.
    QuitEngine();
    Restart();
    check(settled);
    if (settled) return;
    QuitEngine();
  }
  ADD_FAILURE() << "The operation never settled";
}

void BackendTest::Ship(const std::string& name, std::string_view content) {
  engine::WriteFile(_package.path() / "streaming" / name, content);
}

void BackendTest::AnswerData(std::string path, const std::string& data) {
  server.Answer(std::move(path), {R"({"status": 1, "data": )" + data + "}"});
}

void BackendTest::AnswerError(std::string path, int code) {
  // Doubled braces are literal ones to fmt: code 601 gives {"status": 0, "errors": [{"code": 601,
  // "message": "No"}]}.
  server.Answer(std::move(path),
                {fmt::format(R"({{"status": 0, "errors": [{{"code": {}, "message": "No"}}]}})", code)});
}

void BackendTest::OpenMemberSessions() {
  for (auto& [environment, session] : Velkor::Services::Nimbora::MemberController::SESSIONS()) {
    session.Open({{"id", "member"}, {"token", fmt::format("{}-secret", NameOf(environment))}});
  }
}

std::vector<std::string> BackendTest::targets() const {
  std::vector<std::string> all;
  for (const auto& request : server.requests()) all.push_back(request.target);
  return all;
}
