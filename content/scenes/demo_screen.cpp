/*
 * Lays out the page that the developers' scenes share and adds cells, buttons and status lights to
 * its column. A scene makes a DemoScreen first; StatusCell then takes one cell from it and fills
 * that line by line.
 */
#include "content/scenes/demo_screen.h"

namespace content {
namespace {

constexpr float kLineHeight = 52;
constexpr float kLightSize = 30;

}  // namespace

// The parameter title hides the member, hence this->title, which is already built because members
// are initialised in the order the struct declares them: screen, title, body.
DemoScreen::DemoScreen(engine::SceneObject& root, std::string name, const std::string& title)
    : screen(Screen(root, std::move(name), Order::Race)),
      title(Text::Literal(screen, "Title", title, theme::kTitle)
                .Sized(theme::kDeveloperTitleWidth, theme::kTitle)
                .At(ui::kTop, 0, -50)),
      body(Column(screen, "Body", theme::kGap).Sized(DemoScreen::kWidth, 800).Below(this->title, 10)) {
  // Made last but moved to the front of the siblings, so that it is drawn behind the title and the
  // column.
  Backdrop(screen, theme::kInk).object().SetSiblingIndex(0);
}

Panel DemoScreen::AddCell(std::string name, float height) const {
  return Panel(body, std::move(name), theme::kRaised).Sized(DemoScreen::kWidth, height);
}

Button DemoScreen::AddButton(const std::string& caption, Tone tone) const {
  const Button button = Button::Blank(body, caption, tone).Sized(DemoScreen::kWidth - 20, 72);
  button.AddText("Caption", caption, theme::kBody);
  return button;
}

// Four lines, for instance, make 4 * 52 = 208, and the cell adds two theme::kGap to that.
StatusCell::StatusCell(const DemoScreen& demo, int lines)
    : cell(demo.AddCell("Statuses", lines * kLineHeight + 2 * theme::kGap)),
      lines(Column(cell, "Lines", 0).Sized(DemoScreen::kInner, lines * kLineHeight)) {}

engine::Ref<ui::Image> StatusCell::Add(const std::string& caption) const {
  const Box line = Box(lines, caption).Sized(DemoScreen::kInner, kLineHeight);
  Text::Literal(line, "Caption", caption, theme::kBody)
      .Aligned(ui::kLeftSide)
      .Sized(DemoScreen::kInner - kLightSize, kLineHeight)
      .At(ui::kLeftSide);
  return Panel(line, caption + "Light", engine::kWhite, Panel::kRound)
      .Sized(kLightSize, kLightSize)
      .At(ui::kRightSide)
      .image();
}

}  // namespace content
