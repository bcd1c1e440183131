/*
 * Exercises the data save with sample records and logs what can be read at each stage. The first
 * frame writes and reads locally, then starts a push; its answer leads to AfterPush, which starts
 * a pull, whose answer leads to LogPulled. A separate sequence makes timed writes meanwhile.
 */
#include "game/tools/demos/datacache_test.h"

#include <optional>

#include "engine/core/log.h"
#include "game/tools/demos/demo_support.h"
#include "sdk/core/user_data/data_save.h"

namespace game {
namespace {

using Velkor::DataSave;

constexpr const char* kTestKeys[] = {"key_test", "key_test2", "key_test3"};

const char* Said(bool yes) { return yes ? "True" : "False"; }

/// The stored record's JSON, or why it cannot be read: a missing key and a stored null both throw.
std::string ValueOf(const std::string& key) {
  try {
    return DataSave::Get<MyClass>(key).ToString();
  } catch (const std::exception& error) {
    return error.what();
  }
}

void LogPulled() {
  engine::Log::Info("PULL → ok");
  engine::Log::Info("POST PULL TEST_KEY EXIST → {}", Said(DataSave::Exist("key_test")));
  for (const char* key : kTestKeys) engine::Log::Info("POST PULL TEST_KEY DATA → {}", ValueOf(key));
}

void AfterPush() {
  // Cleared before the reads, so that they show what remains without the cache.
  DataSave::ClearCache();
  engine::Log::Info("PUSH → ok");
  engine::Log::Info("TEST_KEY EXIST → {}", Said(DataSave::Exist("key_test")));
  engine::Log::Info("TEST_KEY DATA → {}", ValueOf("key_test"));
  demos::LogRefusal(DataSave::Pull().Then(LogPulled));
}

}  // namespace

// The private flag is not touched: a default-constructed record filled from the JSON of
// MyClass(true, "Tessssst") has boolTest true and _boolTest false.
void MyClass::Init(const Velkor::JSONObject& json) {
  test = json["test"].ToText();
  boolTest = json["boolTest"].ToBool();
}

Velkor::JSONObject MyClass::ToJSON() const {
  Velkor::JSONObject json;
  json.Add("test", test);
  json.Add("boolTest", boolTest);
  return json;
}

void datacacheTest::OnFirstFrame() {
  for (const char* key : kTestKeys) DataSave::Set(key, MyClass(true, "Tessssst"));
  for (const char* key : kTestKeys) engine::Log::Info("PRE PULL TEST_KEY DATA → {}", ValueOf(key));

  constexpr const char* kKept = "SHOULD_BE_HERE";
  // Asked before the key is set below, so a hit comes from an earlier run.
  engine::Log::Info("EXIST FROM CACHE → {}", DataSave::Exist(kKept) ? ValueOf(kKept) : " but it's not");
  DataSave::Set(kKept, MyClass(false, "SHOULD BE PRIVATE"));

  // The lines after this do not wait for the answer.
  demos::LogRefusal(DataSave::Push().Then(AfterPush));

  DataSave::ClearCache();
  DataSave::Set("test_null", std::optional<MyClass>());
  engine::Log::Info("TEST NULL →{}", Said(DataSave::Exist("test_null")));
  engine::Log::Info("TEST NULL DATA →{}", ValueOf("test_null"));

  // Ten writes to one key after 30 seconds leave it at 10; the last write follows 31 real seconds
  // later, about 61 after the start.
  _writes.AddDelay(30)
      .AddAction([] {
        for (int i = 1; i <= 10; ++i) DataSave::Set("test_push", i);
        DataSave::Set("test_push_date_time", 1);
      })
      .AddRealTimeDelay(31)
      .AddAction([] { DataSave::Set("test_push_date_time", 2); });
  _writes.Run();
}

void datacacheTest::OnDestroyed() {
  // Drops the writes still to come when the scene goes before the minute is over.
  if (_writes.IsRunning()) _writes.StopNow();
}

}  // namespace game
