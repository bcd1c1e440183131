/*
 * Keeps one number in the preferences under `key` and changes it by reading, adding and writing
 * back, so a stored 3 with a step of 2 becomes 5. The shared side has no storage: its increment
 * logs the step and the fixed answer, then refreshes the labels.
 */
#include "game/tools/demos/test_shared_data.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

engine::Task WaitOneFrame() { co_await engine::NextFrame(); }

}  // namespace

void TestSharedData::OnFirstFrame() { StartTask(WaitOneFrame()); }

int TestSharedData::GetDefaultValue() const { return engine::Preferences::GetInt(key); }

void TestSharedData::SetDefaultValue(int value) { engine::Preferences::SetInt(key, value); }

void TestSharedData::IncrementDefaultValue(int step) {
  // A step of 0 neither writes the preference nor touches the labels.
  if (step == 0) return;
  SetDefaultValue(GetDefaultValue() + step);
  UpdateTexts();
}

void TestSharedData::IncrementSharedValue(int step) {
  engine::Log::Info("SharedData: {}", step);
  if (step == 0) return;
  engine::Log::Info("SharedData: Fetched {}", GetSharedValue());
  UpdateTexts();
}

void TestSharedData::UpdateTexts() {
  for (const auto& label : {defaultText, sharedText}) {
    if (label) label->SetText(kDisabled);
  }
}

}  // namespace game
