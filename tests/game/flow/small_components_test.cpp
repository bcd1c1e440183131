/*
 * Tries small parts of the interface one at a time, on bare objects in an empty engine rather than
 * in the whole game. Each test builds the component with just the neighbours it needs, runs a few
 * frames where the component needs them to start, and reads the result from a label, an animator,
 * the host or a picture.
 */
#include "content/ui/builders.h"
#include "engine/ui/language.h"
#include "engine/ui/probe.h"
#include "game/flow/coins/coin_button_quick_fix.h"
#include "game/flow/coins/currency_counter_behaviour.h"
#include "game/flow/coins/fx_controller.h"
#include "game/flow/settings/change_langage.h"
#include "game/flow/settings/url_link_behaviour.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Clip;
using engine::ui::Label;
using engine::ui::Language;
using testing::ElementsAre;

using SmallComponents = EngineTest;

TEST_F(SmallComponents, ACounterWaitsForTheFirstWalletAndLeavesItWhenDisabled) {
  auto& counter = NewObject().Add<CurrencyCounterBehaviour>();
  counter.counterText = counter.object().Add<Label>("-");
  // The counter runs for a few frames with no wallet to be found, and has to pick one up later.
  RunFrames(3);
  auto& wallet = NewObject().Add<CoinsController>();
  NewObject().Add<CoinsController>();
  RunFrames();
  EXPECT_EQ(counter.counterText->text(), "0");

  // The second wallet stays at 0, so the -5 shows that the counter follows the first.
  wallet.AddCoins(-5);
  counter.SetEnabled(false);
  // Changes the wallet after the counter was disabled; a counter still listening would show 95.
  wallet.AddCoins(100);
  EXPECT_EQ(counter.counterText->text(), "-5");
}

TEST_F(SmallComponents, ACoinButtonLooksAtTheWalletEachTimeItIsEnabled) {
  auto& wallet = NewObject().Add<CoinsController>();
  engine::SceneObject& button = NewObject();
  const auto& animator = button.Add<engine::Animator>(
      engine::AnimatorGraph().State(Clip("Start")).Triggered(Clip("Normal")).Triggered(Clip("Disabled")));
  button.Add<CoinButtonQuickFix>();
  // The button was added while the wallet held 0. Coins that come later do not change it until it
  // is enabled again, which the switch off and on below brings about.
  wallet.AddCoins(500);
  RunFrames();
  EXPECT_EQ(animator.CurrentState().name, "Disabled");

  button.SetActive(false);
  button.SetActive(true);
  RunFrames();
  EXPECT_EQ(animator.CurrentState().name, "Normal");
}

TEST_F(SmallComponents, TheOldestGainEffectIsUsedAgain) {
  auto& pool = NewObject().Add<FxController>();
  for (const char* name : {"First", "Second"})
    pool._fxGains.emplace_back(NewObject(name).Add<Label>().object());
  // The list of effects has to be filled before Init.
  pool.Init();
  // Two effects serve three gains: First shows +1, Second +2, and the third gain takes First again
  // because it has been in use longest.
  for (int gain : {1, 2, 3}) FxController::Instance()->Emit(gain, 1, engine::kWhite, {});
  EXPECT_EQ(engine::ui::TextOf("First"), "+3");
  EXPECT_EQ(engine::ui::TextOf("Second"), "+2");
}

TEST_F(SmallComponents, TheLanguageSwitchCopesWithAnEmptyListAndAnUnlistedLanguage) {
  auto& languages = NewObject().Add<ChangeLangage>();
  // With nothing to choose from, the language stays as it was.
  languages.NextLangage();
  EXPECT_EQ(Language::current(), "English");
  languages._langageStrings = {"French"};
  // English is not in the list, so there is no place to step on from; the switch still has to land
  // on a listed language.
  languages.NextLangage();
  EXPECT_EQ(Language::current(), "French");
}

TEST_F(SmallComponents, ALinkOpensOnlyWebAddresses) {
  auto& link = NewObject().Add<URLLinkBehaviour>();
  link.Label = link.object().Add<Label>();
  link.url = "https://example.invalid/terms";
  RunFrames();
  link.GoToUrl();
  EXPECT_EQ(link.Label->text(), link.url);

  // Refused are another scheme, an address with no host and one with a space. The list of opened
  // addresses at the end still holds just the first.
  for (const char* refused : {"file:///etc/passwd", "https://", "https://two words.invalid/"}) {
    ExpectError(fmt::format("\"{}\" is not a web address", refused));
    link.url = refused;
    link.GoToUrl();
  }
  EXPECT_THAT(host().openedUrls, ElementsAre("https://example.invalid/terms"));
}

TEST_F(SmallComponents, AButtonSinksUnderThePointerWithoutSlippingFromItAndGreysOut) {
  const content::Box screen = content::Screen(NewObject(), "Screen", content::Order::Race);
  int clicks = 0;
  const content::Button button =
      content::Button(screen, "common.ok", content::Tone::Go).OnClick([&] { ++clicks; });
  const auto faceTop = [&] { return button.face().widget().windowRect().max().y; };
  const float restingTop = faceTop();

  // Presses one unit below the resting top edge. The face then sinks by more than three, so the
  // pointer is no longer over it, yet the release still has to count as a click.
  Press({270, restingTop - 1});
  RunSeconds(.2);
  EXPECT_LT(faceTop(), restingTop - 3);
  Release();
  EXPECT_EQ(clicks, 1);

  const auto greenness = [&] {
    const engine::Color face = TakePicture().Get({130, 480});
    // Green less red: high on the green face, near zero on a grey one, where the channels are
    // about equal.
    return face.g - face.r;
  };
  EXPECT_GT(greenness(), .4f);
  button.button().SetInteractable(false);
  EXPECT_LT(greenness(), .1f);
}

}  // namespace
}  // namespace game
