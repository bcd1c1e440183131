/*
 * Lays out two pages of legal text as dialogs, each a column of sections with an icon, a heading
 * and a body. Sizes are settled before anything is built: a section turns its line count into a
 * height, ShowPage adds those up, and the overlay is opened at the total. The fill callback then
 * adds the sections in the order given, and a button that closes the overlay.
 */
#include "desktop/native/legal_pages.h"

#include "content/ui/builders.h"
#include "desktop/native/overlay.h"
#include "engine/host/host.h"

namespace desktop {
namespace {

using namespace content;

constexpr float kTextWidth = 400;
constexpr float kHeadingHeight = 34;
constexpr float kLineHeight = 25.5f;
constexpr float kSectionGap = 14;
constexpr float kFooterHeight = 120;

struct Section {
  /// Of its text; with "_title" after it, of its heading.
  std::string key;
  Symbol symbol;
  // How many lines the body is given. It is not measured, so a text that grows or wraps
  // differently needs a new count here.
  int lines;
  /// Shown as it is, on one more line.
  std::string literal;

  // A literal counts as one more line: 1 line and a literal give 34 + 25.5 * 2 = 85, while 4 lines
  // alone give 34 + 102 = 136.
  float height() const { return kHeadingHeight + kLineHeight * static_cast<float>(lines + !literal.empty()); }
};

void AddSection(engine::SceneObject& list, const Section& section) {
  const Box box = Box(list, "Section").Sized(kTextWidth, section.height());
  const Panel icon = Icon(box, section.symbol, 24, theme::kTeal).At(ui::kTopLeft);
  Text(box, section.key + "_title")
      .Colored(theme::kTeal)
      .Aligned(ui::kLeftSide)
      .Sized(360, 25)
      .RightOf(icon, 10);
  Text(box, section.key, theme::kSmall)
      .Wrapped()
      .Aligned(ui::kTopLeft)
      .Sized(kTextWidth, kLineHeight * static_cast<float>(section.lines))
      .At(ui::kTop, 0, -kHeadingHeight);
  if (section.literal.empty()) return;
  const Text literal = Text::Literal(box, "Literal", section.literal, theme::kSmall);
  literal.Colored(theme::kYellow).Aligned(ui::kTopLeft).Sized(kTextWidth, kLineHeight).At(ui::kBottom);
  // The literal must appear exactly as it is, and in the privacy policy it is a folder's path.
  literal.label().SetReadsMarks(false);
}

void ShowPage(std::string name, const std::string& titleKey, const std::vector<Section>& sections) {
  // Starts one gap short, because there is one gap fewer than there are sections. The privacy
  // policy comes to 3 * 136 + 85 + 3 * 14 = 535.
  float listHeight = -kSectionGap;
  for (const Section& section : sections) listHeight += section.height() + kSectionGap;

  const float height = Dialog::kHeaderHeight + listHeight + kFooterHeight;
  Overlay::Open(std::move(name), titleKey, height, [&](Overlay& overlay, const Dialog& dialog) {
    overlay.closesOnEscape = true;
    const Box list = Column(dialog.card, "Sections", kSectionGap);
    list.Sized(kTextWidth, listHeight).At(ui::kTop, 0, -Dialog::kHeaderHeight);
    for (const Section& section : sections) AddSection(list, section);
    Button(dialog.card, "common.ok", Tone::Go)
        .Sized(240, 76)
        .At(ui::kBottom, 0, 26)
        .OnClick(overlay, &Overlay::Close);
  });
}

}  // namespace

void ShowPrivacyPolicy() {
  ShowPage("PrivacyPolicy", "policy.title",
           {{"policy.saved", Symbol::Lock, 4},
            {"policy.statistics", Symbol::Page, 4},
            {"policy.network", Symbol::Globe, 4},
            {"policy.erasing", Symbol::Retry, 1, engine::CurrentHost().dataFolder()}});
}

void ShowUserAgreement() {
  ShowPage("UserAgreement", "agreement.title",
           {{"agreement.free", Symbol::Play, 3},
            {"agreement.prizes", Symbol::Star, 3},
            {"agreement.save", Symbol::Lock, 3},
            {"agreement.warranty", Symbol::Page, 2}});
}

}  // namespace desktop
