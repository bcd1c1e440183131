#pragma once

#include <string>

namespace game {

/// What follows a place's number, in the current language: "ST" for 1 in English.
std::string RankSuffix(int place);

}  // namespace game
