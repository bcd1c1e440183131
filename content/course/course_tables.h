#pragma once

#include <vector>

#include "content/course/piece.h"
#include "game/race/course/pattern_controller.h"

namespace content {

/// The classic race's tables in `assets/courses/`. Reading them throws `engine::DataError` for a bad one.
struct CourseTables {
  static CourseTables Load();
  static CourseTables Read(const engine::DataValue& tutorial, const engine::DataValue& pieces,
                           const engine::DataValue& stages);

  std::vector<Piece> tutorial;
  std::vector<Piece> pieces;
  std::vector<game::Stage> stages;
};

}  // namespace content
