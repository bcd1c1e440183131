/*
 * Describes a skin as plain data: its id, two colours and the two functions that make its body and
 * face.
 */
#pragma once

#include <string_view>
#include <vector>

#include "content/runner/figure/face.h"
#include "content/runner/figure/tailor.h"

namespace content {

struct SkinDesign {
  // Owns no text: the lists give it literals, which outlive it.
  std::string_view id;
  /// Of `Fabric::Main` and `Fabric::Second`.
  engine::Color main, second;
  void (*model)(Tailor&);
  void (*face)(Face&);
};

std::vector<SkinDesign> EverydaySkins();
std::vector<SkinDesign> RareSkins();
std::vector<SkinDesign> TownSkins();

}  // namespace content
