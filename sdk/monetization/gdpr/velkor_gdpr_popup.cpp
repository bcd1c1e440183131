/*
 * Runs the consent screen as a set of states with one page shown at a time. `Init` files each page
 * under its state, fills in the labels and shows the first page; after that the pages' buttons
 * call `SwitchPage`, and `UpdatePage` brings the screen in line with the new state.
 */
#include "sdk/monetization/gdpr/velkor_gdpr_popup.h"

#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "engine/host/host.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "foundation/core/hullan_log.h"
#include "sdk/monetization/gdpr/gdpr_popup_page.h"
#include "sdk/monetization/monetization_config.h"

namespace Velkor::Services::ExternalServices::GDPR {
namespace {

constexpr int kFrameRate = 60;
constexpr std::string_view kPlaceholder = "@%";

std::string NameOf(STATE state) {
  constexpr std::array kNames = {"FIRST_OPEN", "FIRST_OPEN_SURE", "CONSENT_CHOICE",
                                 "SURE",       "SURE_SURE",       "NOTIFICATION"};
  const auto index = static_cast<std::size_t>(state);
  // States past the names give their number, so `NONE` reads as "6".
  return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(state));
}

std::string ValueOf(VelkorGDPRPopUp::KEY_TO_REPLACE key) {
  switch (key) {
    using enum VelkorGDPRPopUp::KEY_TO_REPLACE;
    case APP_NAME:
      return engine::CurrentHost().application().productName;
    case ORGANISATION:
      return engine::Settings::Get("companyName").AsText();
    case ACCOUNT_PRIVACY_LINK:
      return MonetizationConfig::Instance().gdpr.linkToPrivacy;
  }
  return "KEY NOT FOUND";
}

}  // namespace

// The value's case is changed before it goes in, so the text around it keeps its own: with
// FORCE_UPPER and the value "Studio", "By @%" becomes "By STUDIO". Empty references and labels
// without the placeholder are passed over.
void VelkorGDPRPopUp::FieldApplier::Apply() const {
  std::string value = ValueOf(KeytoReplace);
  if (TextFormat == TEXT_FORMAT::FORCE_UPPER) value = engine::ToUpper(value);
  if (TextFormat == TEXT_FORMAT::FORCE_LOWER) value = engine::ToLower(value);
  for (const auto& label : texts) {
    if (!label || label->text().find(kPlaceholder) == std::string::npos) continue;
    label->SetText(engine::Replaced(label->text(), kPlaceholder, value));
  }
}

void VelkorGDPRPopUp::Init() {
  // Read before the pop-up sets its own rate, and copied into the listener, which puts it back on
  // closing.
  const int oldFrameRate = engine::Engine::Current().targetFrameRate();
  engine::Engine::Current().SetTargetFrameRate(kFrameRate);
  OnPopUpClosed.Add([oldFrameRate] { engine::Engine::Current().SetTargetFrameRate(oldFrameRate); });

  // Must come before `UpdatePage`, which looks pages up here and whose `Show` needs the
  // `PopupManager` set by `Init`. Of two pages with the same state, the later takes the entry.
  for (const auto& page : Pages) _pageDictionary[page->Init(*this)] = page;
  for (const FieldApplier& field : Fields) field.Apply();
  UpdatePage();
}

void VelkorGDPRPopUp::SwitchPage(STATE state) {
  // The new state is in place before the update, so a listener to the closing can switch again. A
  // second `NONE` in a row does nothing, and the closing is not announced twice.
  if (std::exchange(_actualState, state) != state) UpdatePage();
}

void VelkorGDPRPopUp::UpdatePage() {
  for (const auto& page : Pages) page->Hide();
  if (_actualState == STATE::NONE || _actualState == STATE::ANYTHING) {
    // First, so that a listener may open the pop-up again.
    SetBackgroundStatus(false);
    if (_actualState == STATE::NONE) OnPopUpClosed.Invoke();
  } else if (const auto page = _pageDictionary.find(_actualState); page != _pageDictionary.end()) {
    page->second->Show();
  } else {
    foundation::HullanLog::LogError(foundation::LogSource::GDPR,
                                    "No Page for GDPR popup state : " + NameOf(_actualState));
  }
}

}  // namespace Velkor::Services::ExternalServices::GDPR
