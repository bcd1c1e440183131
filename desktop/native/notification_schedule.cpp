/*
 * Holds the pending requests in memory and hands each to the listeners once its time has come.
 * Adding, cancelling and announcing all change the list first and then rewrite the file from it,
 * so the list leads and the file follows. The state belongs to the running engine, whose Messages
 * phase drives the check.
 */
#include "desktop/native/notification_schedule.h"

#include <algorithm>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/storage/files.h"
#include "foundation/json/json.h"

namespace desktop {
namespace {

using Velkor::JSONNode;

constexpr const char* kDue = "dueUtcMs";

struct Pending {
  Pending() {
    engine::Engine::Current().Every(engine::Phase::Messages, [this] { AnnounceOneDue(); });
  }

  // Announces at most one request a pass. Of several that are due, the one added first goes first,
  // even if another was due earlier.
  void AnnounceOneDue() {
    const auto due = std::ranges::find_if(requests, [](const JSONNode& request) {
      return request[kDue].ToLong() <= engine::Time::utcMilliseconds();
    });
    if (due == requests.end()) return;
    // Copied, removed and saved before the listeners run, so that one of them may add or cancel
    // requests without disturbing this one, and it is not announced twice.
    const JSONNode request = *due;
    requests.erase(due);
    Save();
    onDue.Invoke(request["title"].ToText(), request["message"].ToText());
  }

  void Save() const {
    try {
      // Removing a file that is not there is no error. Real failures of the file system arrive as
      // a system_error and are only logged, and the list in memory stays as it is.
      if (requests.empty()) {
        std::filesystem::remove(NotificationSchedule::Path());
      } else {
        engine::WriteFile(NotificationSchedule::Path(), Velkor::JSONArray::Of(requests).ToString(2));
      }
    } catch (const std::system_error& error) {
      engine::Log::Warning("The notification schedule was not saved: {}", error.what());
    }
  }

  std::vector<JSONNode> requests;
  engine::Event<const std::string&, const std::string&> onDue;
};

Pending& pending() { return engine::PerEngine<Pending>(); }

}  // namespace

std::filesystem::path NotificationSchedule::Path() {
  return engine::CurrentHost().dataFolder() / "notifications.json";
}

void NotificationSchedule::Add(std::string_view request) {
  const JSONNode entry = JSONNode::Parse(request);
  // The delay becomes a fixed moment here: 5000 added at 1000000 is due at 1005000.
  entry.Add(kDue, engine::Time::utcMilliseconds() + entry["delayMs"].ToLong());
  pending().requests.push_back(entry);
  pending().Save();
}

void NotificationSchedule::CancelAll() {
  pending().requests.clear();
  pending().Save();
}

engine::Event<const std::string&, const std::string&>& NotificationSchedule::OnDue() {
  return pending().onDue;
}

}  // namespace desktop
