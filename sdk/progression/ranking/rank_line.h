#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "sdk/progression/ranking/user_rank.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace Velkor::Services::MetaGame::Ranking {

/// The widgets of a board's row. Any of them may be left out.
struct RankLineFields {
  engine::Ref<engine::ui::Image> Profile;
  engine::Ref<engine::ui::Label> UserName;
  engine::Ref<engine::ui::Label> Score;
  engine::Ref<engine::ui::Label> Position;
};

/// What a row is painted with. Second place has no colour of its own: it shares `Grey` with the places
/// below the podium.
struct Colors {
  engine::Color Gold = engine::Color::Hex(0xf5c542);
  engine::Color Grey = engine::Color::Hex(0x9aa0a6);
  engine::Color Coper = engine::Color::Hex(0xc87533);
  engine::Color MySelf = engine::Color::Hex(0x4fc3f7);

  engine::Color GetColor(int position, bool me) const;
};

/// One entry of a board on screen. The player's own entry stands out in `MySelf`.
class RankLine : public engine::Behaviour {
 public:
  // Set by the scene.
  RankLineFields Fields;
  Colors colors;

  /// At `position`; 0 on the player's own row shows the entry's rank. The picture comes later, if at all, and
  /// not once the row shows another entry.
  virtual void Init(const UserRank& rank, int position);

 private:
  /// Counts the entries shown, so that a picture that comes late knows whether its own is still there.
  std::uint64_t _shown = 0;
};

/// A place on the podium. The scene alone writes its `Complement`.
class PodiumElement final : public RankLine {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Label> Complement;
};

}  // namespace Velkor::Services::MetaGame::Ranking
