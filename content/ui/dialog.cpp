/*
 * Builds a dialog's fixed parts in the order backdrop, card, title, which is the order of the
 * struct's members; the title needs the card to exist, as it is the card's child.
 */
#include "content/ui/dialog.h"

namespace content {
namespace {

constexpr float kCardRadius = 32;
constexpr float kCardLip = 8;

Box Card(engine::SceneObject& screen, float height) {
  const Box card = Box(screen, "Card").Sized(Dialog::kWidth, height);
  // Only the lowest 8 show under the sheet. The strip is 2 * 32 + 8 = 72 high, enough for its own
  // rounded corners.
  Panel(card, "Lip", theme::kInk, kCardRadius)
      .Sized(Dialog::kWidth, 2 * kCardRadius + kCardLip)
      .At(ui::kBottom, 0, -kCardLip);
  Panel(card, "Sheet", engine::Lerp(theme::kPanel, theme::kRaised, .35f), kCardRadius)
      .FadingTo(theme::kPanel)
      .Solid();
  return card;
}

}  // namespace

Dialog::Dialog(engine::SceneObject& screen, const std::string& titleKey, float height)
    : backdrop(Backdrop(screen)),
      card(Card(screen, height)),
      title(titleKey.empty() ? Text::Literal(card, "Title", {}, theme::kTitle)
                             : Text(card, titleKey, theme::kTitle)) {
  // Centres a line of the title's size in the header, then lowers it by 4.
  title.Named("Title").Shadowed().At(ui::kTop, 0, -(kHeaderHeight - theme::kTitle) / 2 - 4);
}

}  // namespace content
