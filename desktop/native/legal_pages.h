#pragma once

// What a phone would open in its browser. The texts, in `assets/text/legal.json`, say what the game really
// stores and sends: change them whenever that changes.
namespace desktop {

void ShowPrivacyPolicy();
void ShowUserAgreement();

}  // namespace desktop
