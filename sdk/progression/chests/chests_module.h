#pragma once

#include <string>

#include "sdk/core/application/application.h"

namespace Velkor::Services::MetaGame::Chest {

/// The selected application's "chests" module: "nbSlots", "timePerCurrency" and "acceleration". Both throw,
/// naming what is missing, for a module or a key that is not there.
JSONObject ChestsModule(const Nimbora::Application& application);
/// A whole number, 0 or more.
int ChestsCount(const Nimbora::Application& application, const std::string& key);

}  // namespace Velkor::Services::MetaGame::Chest
