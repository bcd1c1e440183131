#pragma once

#include <functional>
#include <string>

#include "sdk/progression/achievements/achievements_controller.h"

// How the achievements tell the backend, and take in its answers. Nobody waits for either; this edition
// refuses every one of these routes. An answer is checked whole before any of it is taken, so that a
// malformed one changes nothing.
namespace Velkor::Services::MetaGame::Achievements::BackendAnswers {

/// The data of the answer; empty when there is none.
Promise<JSONObject> Tell(const std::string& route, const JSONObject& fields, bool pooled);
/// Logs the failure of something that nobody waits for.
std::function<void(const engine::Error&)> Unheard(std::string what);
/// {"data": the values as JSON text}.
JSONObject DataField(const AchievementsController::Values& values);

/// The backend's value of the achievement, and its tickets.
Promise<> TakeSendAnswer(const std::string& id, const JSONObject& data);
/// The products go to the shop, and a profile that has anything in it to the account.
void TakeProductsAndProfile(const JSONObject& data);
/// The backend's values of the achievements named, then the products and profile.
Promise<> TakeMultipleAnswer(const AchievementsController::Values& values, const JSONObject& data);

}  // namespace Velkor::Services::MetaGame::Achievements::BackendAnswers
