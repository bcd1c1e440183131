/*
 * Builds the consent pop-up: five pages under one controller, each with the state it stands for
 * and the states its two buttons lead to. A click does not reach the page at once; it goes to the
 * `PageExit` beside it, which plays the closing clip first. Three of the pages also answer for the
 * consent toggles, with or without a visible switch. The background they share is added before
 * them, so that it lies behind.
 */
#include "content/screens/consent_popup.h"

#include "content/screens/consent_motion.h"
#include "content/ui/builders.h"
#include "sdk/monetization/gdpr/consent_pages.h"
#include "sdk/monetization/varnex/core_manager.h"

namespace content {
namespace {

using namespace Velkor::Services::ExternalServices::GDPR;
using engine::SceneObject;
using sdk::ToggleButton;

constexpr float kInnerWidth = 412;
constexpr float kReminderSeconds = 6;

struct Route {
  STATE page;
  STATE main;
  STATE second;
};

// Gives a page what the other builders rely on: its route, its closing clip and the `PageExit`
// that `LeavingBy` requires. The page starts hidden and is entered in the pop-up's list.
template <class Page>
Page& AddPage(VelkorGDPRPopUp& popUp, std::string name, Route route) {
  const Box box = Box(popUp.object(), std::move(name)).Hidden();
  auto& page = box.Add<Page>();
  page.PageState = route.page;
  page.MainClickState = route.main;
  page.SecondClickState = route.second;
  AnimateScreen(box, engine::Callback(box.Add<PageExit>(), &PageExit::OnClosed));
  popUp.Pages.emplace_back(page);
  return page;
}

/// The pages share one backdrop, so that it does not flicker between two of them.
Dialog AddDialog(GDPRPopUpPage& page, const std::string& titleKey, float height) {
  Dialog dialog(page.object(), titleKey, height);
  dialog.backdrop.Hidden();
  return dialog;
}

Text AddNote(const Dialog& dialog, const std::string& key, float height, float size = theme::kSmall) {
  return Text(dialog.card, key, size).Wrapped().Colored(theme::kMuted).Sized(kInnerWidth - 12, height);
}

Text AddIntro(const Dialog& dialog, const std::string& key, float height) {
  // The offset runs down from the card's top and is 8 units less than the header's height, so the
  // text begins just inside the header.
  return AddNote(dialog, key, height, 23).Colored(engine::kWhite).At(ui::kTop, 0, 8 - Dialog::kHeaderHeight);
}

// Every button that leaves a page has to be connected through here. Connected to the page itself,
// it would cut the fade short.
Button LeavingBy(const Button& button, const GDPRPopUpPage& page, PageExit::Click click) {
  return button.OnClick(page.object().Require<PageExit>(), &PageExit::Leave, click);
}

/// The two at the foot of the card. Returns the main one.
Button AddButtons(const Dialog& dialog, const GDPRPopUpPage& page, const std::string& mainKey,
                  const std::string& secondKey) {
  // Made first because the main button is placed above it. Together they take 24 + 68 + 12 + 80 =
  // 184 units from the foot of the card.
  const Button second = Button(dialog.card, secondKey, Tone::Plain).WithTextSize(27).Sized(kInnerWidth, 68);
  LeavingBy(second.At(ui::kBottom, 0, 24), page, &GDPRPopUpPage::SecondaryClick);
  const Button main = Button(dialog.card, mainKey, Tone::Go).Sized(kInnerWidth, 80).Above(second, 12);
  return LeavingBy(main, page, &GDPRPopUpPage::MainClick);
}

void AddLegalLinks(const Dialog& dialog, const Element& above) {
  const Box links = Box(dialog.card, "Links").Sized(kInnerWidth, 44).Below(above, 8);
  const auto addLink = [&](const std::string& key, engine::Vec2 side, void (Varnex::CoreManager::*open)()) {
    const Button link =
        Button(links, key, Tone::Quiet).WithTextSize(theme::kSmall).Sized(kInnerWidth / 2, 44).At(side);
    // The manager is looked up at the click, not when the pop-up is built.
    link.OnClick([open] { std::invoke(open, Varnex::CoreManager::Instance()); })
        .label()
        .SetColor(theme::kTeal);
  };
  addLink("consent.policy", ui::kLeftSide, &Varnex::CoreManager::OpenPrivacyPolicy);
  addLink("consent.agreement", ui::kRightSide, &Varnex::CoreManager::OpenUserAgreementByWeb);
}

/// A line with a switch, below another element.
Button AddSwitch(const Dialog& dialog, const Element& above, const std::string& key, Symbol symbol,
                 ToggleButton& toggle) {
  const ListLine line(dialog.card, key, symbol);
  toggle.Image = line.AddSwitch().image();
  toggle.Label = line.text.label();
  toggle.EnabledTexture = SwitchSprite(true);
  toggle.DisabledTexture = SwitchSprite(false);
  // Comes last, when the image, the label and both sprites are in place.
  toggle.SetEnabled(true);
  return line.button.Below(above, 12).OnClick(toggle, &ToggleButton::SwitchStatus);
}

/// The page answers for all four, but a toggle stays idle unless `AddSwitch` gives it a face.
template <class Page>
Page& AddAnsweringPage(VelkorGDPRPopUp& popUp, std::string name, Route route) {
  Page& page = AddPage<Page>(popUp, std::move(name), route);
  const auto addToggle = [&object = page.object()](CONSENT_TARGET target) {
    // The keyword `template` is needed because the object's type depends on `Page`.
    auto& toggle = object.template Add<ToggleButton>();
    toggle.id = target;
    toggle.SetEnabled(false);
    return &toggle;
  };
  // All four are set, whatever the page shows: the welcome page has switches for age and
  // agreement, the choices for analytics and ads, the confirmation none.
  page.YearOldToggle = addToggle(CONSENT_TARGET::COPPA);
  page.AgreeToggle = addToggle(CONSENT_TARGET::ALREADY_READ);
  page.AdsToggle = addToggle(CONSENT_TARGET::ADS);
  page.AnalyticsToggle = addToggle(CONSENT_TARGET::ANALYTICS);
  return page;
}

void AddFirstPage(VelkorGDPRPopUp& popUp) {
  auto& page = AddAnsweringPage<GDPRFirstPage>(popUp, "ConsentWelcome",
                                               {STATE::FIRST_OPEN, STATE::NONE, STATE::CONSENT_CHOICE});
  const Dialog dialog = AddDialog(page, "consent.welcome", 630);
  const Text intro = AddIntro(dialog, "consent.intro", 130);
  popUp.Fields.push_back({.texts = {intro.label()}});
  // The row is kept because the next switch goes below it, and the links below that.
  const Button age = AddSwitch(dialog, intro, "consent.age", Symbol::Calendar, *page.YearOldToggle);
  AddLegalLinks(dialog, AddSwitch(dialog, age, "consent.agree", Symbol::Page, *page.AgreeToggle));
  page.AcceptButton = AddButtons(dialog, page, "consent.accept_all", "consent.choose").button();
}

void AddFirstSurePage(VelkorGDPRPopUp& popUp) {
  auto& page = AddAnsweringPage<GDPRFirstSurePage>(
      popUp, "ConsentConfirm", {STATE::FIRST_OPEN_SURE, STATE::NONE, STATE::CONSENT_CHOICE});
  const Dialog dialog = AddDialog(page, "consent.confirm", 420);
  AddIntro(dialog, "consent.confirm_note", 130);
  AddButtons(dialog, page, "consent.accept_all", "consent.choose");
}

// There is one button at the foot here, so `AddButtons` does not serve: saving is the main click,
// and the cross in the corner is the second.
void AddChoicePage(VelkorGDPRPopUp& popUp) {
  auto& page = AddAnsweringPage<GDPRChooseConsentPage>(popUp, "ConsentChoice",
                                                       {STATE::CONSENT_CHOICE, STATE::NONE, STATE::NONE});
  const Dialog dialog = AddDialog(page, "consent.choices", 610);
  // An anchor for the first switch, with nothing drawn in it. It stops 12 units short of the
  // header's height and `AddSwitch` leaves a gap of 12, so the switch begins right where the
  // header ends.
  const Box header = Box(dialog.card, "Header").Sized(kInnerWidth, Dialog::kHeaderHeight - 12).At(ui::kTop);
  const Button statistics =
      AddSwitch(dialog, header, "consent.statistics", Symbol::Page, *page.AnalyticsToggle);
  const Text statisticsNote = AddNote(dialog, "consent.statistics_note", 60).Below(statistics, 6);
  const Button ads = AddSwitch(dialog, statisticsNote, "consent.ads", Symbol::Ad, *page.AdsToggle);
  const Text adsNote = AddNote(dialog, "consent.ads_note", 60).Below(ads, 6);
  AddLegalLinks(dialog, AddNote(dialog, "consent.save_note", 56).Colored(engine::kWhite).Below(adsNote, 10));

  const Button save =
      Button(dialog.card, "consent.save", Tone::Go).Sized(kInnerWidth, 80).At(ui::kBottom, 0, 24);
  LeavingBy(save, page, &GDPRPopUpPage::MainClick);
  const Button back =
      Button::OfIcon(dialog.card, "Back", Symbol::Close, Tone::Danger).At(ui::kTopRight, 14, 14);
  page.BackButton = LeavingBy(back, page, &GDPRPopUpPage::SecondaryClick).object();
}

void AddSurePage(VelkorGDPRPopUp& popUp) {
  auto& page =
      AddPage<GDPRPopUpPage>(popUp, "ConsentSaved", {STATE::SURE, STATE::CONSENT_CHOICE, STATE::NONE});
  const Dialog dialog = AddDialog(page, "consent.saved", 400);
  AddIntro(dialog, "consent.saved_note", 110);
  // Whoever has refused is helped on, not back: the big button is the one that closes.
  const Button review =
      Button(dialog.card, "consent.review", Tone::Plain).WithTextSize(27).Sized(kInnerWidth, 68);
  // The route ties the main click to the choices, so the plain button takes it, and the big one
  // takes the second click, which leads to `NONE`.
  LeavingBy(review.At(ui::kBottom, 0, 24), page, &GDPRPopUpPage::MainClick);
  const Button goOn =
      Button(dialog.card, "common.continue", Tone::Go).Sized(kInnerWidth, 80).Above(review, 12);
  LeavingBy(goOn, page, &GDPRPopUpPage::SecondaryClick);
}

/// A strip in the gap between the menu's gear and the coin counter, which goes away by itself.
void AddReminder(VelkorGDPRPopUp& popUp) {
  auto& page = AddPage<GDPRPopUpPage>(popUp, "ConsentReminder",
                                      {STATE::NOTIFICATION, STATE::CONSENT_CHOICE, STATE::ANYTHING});
  page.needBackground = false;
  // `AddPage` has already added the exit. It reads `_patience` when the page is enabled, so the
  // value has to be set while the page is still hidden.
  page.object().Require<PageExit>()._patience = kReminderSeconds;

  // The name matters: `PageExit` looks for a child called "Card" and takes a press outside it as
  // leaving. Of the 244 units across, the two buttons use 186 + 52, which leaves 6 between them.
  const Box strip = Box(page.object(), "Card").Sized(244, 52).At(ui::kTopLeft, 94, -theme::kMargin);
  const Button review =
      Button(strip, "consent.reminder", Tone::Glass).WithTextSize(19).WithIcon(Symbol::Shield, 24);
  LeavingBy(review.Sized(186, 52).At(ui::kLeftSide), page, &GDPRPopUpPage::MainClick);
  const Button dismiss = Button::Blank(strip, "Dismiss", Tone::Glass).Sized(52, 52).At(ui::kRightSide);
  dismiss.AddIcon(Symbol::Close, 20);
  LeavingBy(dismiss, page, &GDPRPopUpPage::SecondaryClick);
}

void AddBackground(VelkorGDPRPopUp& popUp) {
  // This panel is clear and only tells whether a background is wanted. What is seen is the scrim,
  // which follows it.
  popUp.Background = Backdrop(popUp.object(), engine::kClear).Hidden().object();
  const Panel scrim = Panel(popUp.object(), "Scrim", theme::kScrim, 0).Bleeding();
  // Starts at 0 to agree with the hidden leader; otherwise the scrim would show and fade out at
  // the start.
  scrim.Add<ui::CanvasGroup>().SetAlpha(0);
  scrim.Add<FadeWith>()._leader = popUp.Background;
}

void Build(SceneObject& root) {
  auto& popUp = MakeScreen(root, Order::Consent).Add<VelkorGDPRPopUp>();
  AddBackground(popUp);
  AddFirstPage(popUp);
  AddFirstSurePage(popUp);
  AddChoicePage(popUp);
  AddSurePage(popUp);
  AddReminder(popUp);
}

}  // namespace

engine::Template ConsentPopUp() { return {"Consent", Build}; }

}  // namespace content
