/*
 * Builds a small card of see-through ink, 480 by 76, with one text inset from its edges.
 */
#include "content/screens/tip_card.h"

#include "content/ui/text.h"

namespace content {

Panel TipCard(engine::SceneObject& parent, const std::string& key) {
  const Panel card = Panel(parent, "Tip", theme::kInk.WithAlpha(.85f)).Sized(480, 76);
  Text(card, key, 24).Filling(14, 6);
  return card;
}

}  // namespace content
