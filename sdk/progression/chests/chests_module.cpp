/*
 * Reads the "chests" module of an application's configuration and takes checked counts from it.
 */
#include "sdk/progression/chests/chests_module.h"

#include <cmath>
#include <limits>

namespace Velkor::Services::MetaGame::Chest {

JSONObject ChestsModule(const Nimbora::Application& application) {
  const JSONObject* module = application.ModulesConfig.Find("chests");
  if (!module || !*module) throw std::runtime_error("The application has no module \"chests\"");
  return *module;
}

int ChestsCount(const Nimbora::Application& application, const std::string& key) {
  const JSONNode value = ChestsModule(application)[key];
  // Anything but a number becomes -1, so one test refuses it along with negatives, fractions such
  // as 2.5, and values too large to cast to `int`.
  const double number = value.IsNumber() ? value.AsDouble() : -1;
  if (number < 0 || number > std::numeric_limits<int>::max() || number != std::floor(number)) {
    throw std::runtime_error("The module \"chests\" has no whole number \"" + key + "\"");
  }
  return static_cast<int>(number);
}

}  // namespace Velkor::Services::MetaGame::Chest
