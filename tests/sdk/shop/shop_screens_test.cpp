/*
 * Drives the shop and wallet components on scene objects built in code, then checks the children,
 * texts, colours and balances that result. The usual path is to add a component, set its fields,
 * and then run frames, call Init or wake the object, since the fields must be in place by the time
 * the component sets itself up. Purchases, earnings and the wallet modifier all act on the wallets
 * of the local profile, which the tests set with Hold and read with Balance. Products come from
 * the fixture's catalogue as shared objects, so a purchase shows in their Quantity.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "sdk/core/account/account.h"
#include "sdk/shop/money/money_controller.h"
#include "sdk/shop/money/scenix/money_components.h"
#include "sdk/shop/scenix/shop_components.h"
#include "tests/sdk/shop/shop_test.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

using engine::SceneObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::InputField;
using engine::ui::Label;
using Money::MoneyController;
using Money::Scenix::AmountCurrencyComponent;
using Money::Scenix::CurrencySetting;
using Money::Scenix::WalletComponent;
using Money::Scenix::WalletModifierComponent;
using enum CURRENCY;

/// A cell that only remembers its product.
engine::Template PlainCell() {
  return {"Cell", [](SceneObject& root) { root.Add<ShopProductComponent>(); }};
}

class ShopScreens : public ShopTest {
 protected:
  static int Balance(CURRENCY currency) {
    return sdk::Account::GetMyLocalProfile()->WalletOf(currency).Amount;
  }
  static void Hold(CURRENCY currency, int amount) {
    sdk::Account::GetMyLocalProfile()->SetWalletBalance(currency, amount);
  }

  /// A container that already holds two objects, which a build must clear away.
  SceneObject& Container(SceneObject& parent) {
    SceneObject& container = parent.AddChild("Products");
    container.AddChild("Old");
    container.AddChild("Older");
    return container;
  }
  // A child without a product is listed under its object's name, so leftovers such as "Old" show
  // up in a comparison instead of being passed over.
  static std::vector<std::string> ProductsIn(const SceneObject& container) {
    std::vector<std::string> ids;
    for (const auto& cell : container.Children()) {
      const auto* component = cell->Get<ShopProductComponent>();
      ids.push_back(component && component->Product ? component->Product->ProductId : cell->name());
    }
    return ids;
  }
};

TEST_F(ShopScreens, TheManagerMakesACellForEveryProductOfTheCatalogueInItsOrder) {
  std::vector<std::string> expected;
  // Walks the categories and their products in the maps' own order, which is the order the cells
  // must follow.
  for (const auto& [categoryId, category] : Catalogue()->Catalogue) {
    for (const auto& [productId, product] : category->Products) expected.push_back(productId);
  }
  SceneObject& screen = NewObject("Screen");
  SceneObject& container = Container(screen);
  auto& manager = screen.Add<ShopManager>();
  manager.ProductsContainer = container;
  manager.DefaultShopProductPrefab = PlainCell();
  // The manager builds its cells while frames run, so the container and template set after Add are
  // still in time.
  RunFrames(3);
  EXPECT_EQ(ProductsIn(container), expected);
  // Guards against the comparison above passing because both lists are empty.
  EXPECT_EQ(expected.size(), 18u);
  // The cells hold the catalogue's own objects.
  EXPECT_EQ(container.Child(1).Require<ShopProductComponent>().Product, Product("skins", "ninja"));
}

TEST_F(ShopScreens, AManagerOrShelfWithoutATemplateOrWithoutItsComponentBuildsNothingAndSaysWhy) {
  // Both errors are announced before the frames in which they are logged.
  ExpectError("ShopProduct Prefab was not defined");
  ExpectError("The ShopProduct Prefab does not have a ShopProductComponent script attached");
  SceneObject& screen = NewObject("Screen");
  SceneObject& withoutTemplate = Container(screen);
  screen.Add<ShopManager>().ProductsContainer = withoutTemplate;
  SceneObject& withoutComponent = Container(screen);
  auto& manager = screen.Add<ShopManager>();
  manager.ProductsContainer = withoutComponent;
  manager.DefaultShopProductPrefab = {"Bare", [](SceneObject&) {}};
  RunFrames(3);
  // Without a template the manager stops before clearing, so the two old objects are still there.
  // The manager whose template lacks the component gets further: its container was cleared before
  // the copy was made.
  EXPECT_EQ(withoutTemplate.childCount(), 2);
  // The copy that lacked the component stays, and nothing follows it.
  EXPECT_EQ(ProductsIn(withoutComponent), std::vector<std::string>{"Bare"});
  EXPECT_EQ(CountLogged("ShopProduct Prefab was not defined"), 1);
  EXPECT_EQ(CountLogged("does not have a ShopProductComponent"), 1);
}

/// Shows the products that it is given, or fails as told.
class FixedShelf final : public ShopShelfComponent {
 public:
  Promise<RecordList<ShopProduct>> GetProducts() override { return products; }
  Promise<RecordList<ShopProduct>> products;
};

TEST_F(ShopScreens, AShelfWhoseProductsCannotBeHadIsLeftEmptyAndTheFailureLogged) {
  SceneObject& screen = NewObject("Screen");
  auto& shelf = screen.Add<FixedShelf>();
  shelf.ProductsContainer = Container(screen);
  shelf.ShopProductPrefab = PlainCell();
  // Init must still settle normally when GetProducts is rejected. The failure goes to the log, and
  // the two old objects are cleared all the same, leaving an empty shelf.
  shelf.products = Promise<RecordList<ShopProduct>>::Rejected(engine::Error("This Category is not buyable"));
  Await(shelf.Init());
  EXPECT_EQ(shelf.ProductsContainer->childCount(), 0);
  EXPECT_EQ(CountLogged("This Category is not buyable"), 1);

  shelf.products =
      Promise<RecordList<ShopProduct>>::Resolved(RecordList<ShopProduct>{Product("trails", "smoke")});
  // Init can be run again on the same shelf, so a failed load does not block a later one.
  Await(shelf.Init());
  EXPECT_EQ(ProductsIn(*shelf.ProductsContainer), std::vector<std::string>{"smoke"});
}

/// A cell of one product with a button in it, as the shop's templates make them.
class PurchaseTest : public ShopScreens {
 protected:
  // Builds a cell whose button buys the given product; the purchase component finds the product
  // through the cell passed to Init. The Image and Button are added first, so they are there when
  // it is set up. clicks is not owned and points to the button of the latest call, so a second
  // call redirects it.
  PurchaseButtonComponent& ButtonFor(const std::shared_ptr<ShopProduct>& product, CURRENCY currency) {
    SceneObject& cell = NewObject("Cell");
    cell.Add<ShopProductComponent>().Init(product);
    SceneObject& object = cell.AddChild("Buy");
    object.Add<Image>();
    clicks = &object.Add<Button>();
    auto& button = object.Add<PurchaseButtonComponent>();
    button.Init(cell, currency);
    RunFrames(1);
    return button;
  }
  Button* clicks = nullptr;
};

TEST_F(PurchaseTest, AClickBuysOneAndAShortWalletIsLoggedAndPaysNothing) {
  Hold(SOFT, 50);
  ButtonFor(Product("skins", "pirate"), SOFT);
  clicks->OnClick.Invoke();
  // One pirate costs 40, so 50 goes down to 10.
  EXPECT_EQ(Balance(SOFT), 10);
  EXPECT_EQ(Product("skins", "pirate")->Quantity, 1);

  Hold(SOFT, 30);
  auto& short_ = ButtonFor(Product("boosts", "shield"), SOFT);
  // The wallet shrinks only after the button was made with 30 in hand, so the purchase itself has
  // to check the balance and cannot rely on what held when the button was set up.
  Hold(SOFT, 5);
  EXPECT_THAT(AwaitError(short_.MakePurchase(1)), testing::HasSubstr("You don't have enough SOFT"));
  // At least one, since the same failure may be logged more than once.
  EXPECT_GE(CountLogged("You don't have enough SOFT"), 1);
  EXPECT_EQ(Balance(SOFT), 5);
  EXPECT_EQ(Product("boosts", "shield")->Quantity, 0);
}

TEST_F(PurchaseTest, AButtonOutsideAnyCellSaysWhatItLacks) {
  auto& button = NewObject("Loose").Add<PurchaseButtonComponent>();
  button.Init(NewObject("NotACell"), COINS);
  // The missing product component is thrown straight from the call rather than delivered through
  // the promise, unlike the short wallet above. The inner try checks the exact text and rethrows
  // for EXPECT_THROW.
  EXPECT_THROW(
      {
        try {
          button.MakePurchase(1);
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(),
                       "The ShopSelf Prefab does not have a ShopProductComponent script attached");
          throw;
        }
      },
      std::runtime_error);
}

/// An amount with its three widgets.
struct AmountView {
  explicit AmountView(SceneObject& object) : amount(object.Add<AmountCurrencyComponent>()) {
    amount.CurrencyAmount = object.AddChild("Amount").Add<Label>();
    amount.CurrencyName = object.AddChild("Name").Add<Label>();
    amount.CurrencyLogo = object.AddChild("Logo").Add<Image>();
    // Only SOFT and COINS have a setting; the colour test relies on PREMIUM having none.
    amount.CurrencySettings = {{SOFT, engine::kWhite, nullptr},
                               {COINS, engine::Color::Hex(0xffc933), nullptr}};
  }
  // Refers to a component owned by the scene object, so it must not be used once that object is
  // destroyed.
  AmountCurrencyComponent& amount;
};

TEST_F(ShopScreens, AnAmountTakesItsCurrencysColoursUnlessToldOtherwise) {
  const engine::Color red = engine::Color::Hex(0xff0000);
  const engine::Color yellow = engine::Color::Hex(0xffc933);
  AmountView view(NewObject("Amount"));
  auto& amount = view.amount;
  amount.Currency = COINS;
  amount.CustomColor = red;
  amount.LogoUseCustomColor = true;
  amount.Init();
  // Each widget has its own switch: the logo asked for the custom red, while the amount did not
  // and takes the yellow of the COINS setting. The name stays hidden because ShowName was not set.
  EXPECT_EQ(amount.CurrencyLogo->color(), red);
  EXPECT_EQ(amount.CurrencyAmount->color(), yellow);
  EXPECT_FALSE(amount.CurrencyName->object().active());
  EXPECT_EQ(amount.GetActiveSettings()->Currency, COINS);

  // Without a setting, nothing is coloured anew.
  amount.Currency = PREMIUM;
  amount.ShowName = true;
  amount.AmountUseCustomColor = true;
  amount.Init();
  // The amount asked for the custom red this time, but with no setting for PREMIUM the colouring
  // is skipped as a whole and the earlier yellow remains. Showing the name does not depend on a
  // setting.
  EXPECT_EQ(amount.CurrencyAmount->color(), yellow);
  EXPECT_TRUE(amount.CurrencyName->object().active());
  EXPECT_EQ(amount.GetActiveSettings(), nullptr);
}

TEST_F(ShopScreens, AWalletFollowsEveryChangeOfItsBalanceUntilItIsDestroyed) {
  Hold(COINS, 7);
  // Set up while asleep, as a template is.
  SceneObject& object = NewObject("Wallet");
  // If the object were awake, the wallet could start before its currency and amount view are set.
  // Waking it further down starts it with both in place, and the texts are right without running a
  // frame.
  object.SetActive(false);
  AmountView view(object);
  auto& wallet = object.Add<WalletComponent>();
  wallet.Currency = COINS;
  wallet.AmountCurrencyComponent = view.amount;
  object.SetActive(true);
  // The wallet hands its own currency to the amount view, which was never given one here.
  EXPECT_EQ(view.amount.Currency, COINS);
  EXPECT_EQ(view.amount.CurrencyAmount->text(), "7");
  EXPECT_EQ(view.amount.CurrencyName->text(), "COINS");

  Await(MoneyController::Earn(COINS, 10, Money::TransactionSource::NONE));
  // 7 + 10, shown without running a frame: the change of balance itself updates the text.
  EXPECT_EQ(view.amount.CurrencyAmount->text(), "17");
  // After this the view must not be touched. The second Earn checks that a balance change no
  // longer reaches the destroyed wallet, while the balance still rises from 17 to 27.
  object.DestroyNow();
  RunFrames(1);
  Await(MoneyController::Earn(COINS, 10, Money::TransactionSource::NONE));
  EXPECT_EQ(Balance(COINS), 27);
}

TEST_F(ShopScreens, AWalletModifierAddsOrTakesTheWholeNumberTypedAndNothingElse) {
  SceneObject& object = NewObject("Modifier");
  auto& modifier = object.Add<WalletModifierComponent>();
  modifier.Currency = SOFT;
  modifier.CurrencyName = object.AddChild("Name").Add<Label>();
  modifier.InputField = object.AddChild("Field").Add<InputField>();
  modifier.AddButton = object.AddChild("Add").Add<Button>();
  RunFrames(1);
  EXPECT_EQ(modifier.CurrencyName->text(), "SOFT");

  Hold(SOFT, 100);
  // The balance carries over from case to case: 100 + 40 = 140, then 140 - 25 = 115. Text that is
  // not wholly a number is ignored, so "12abc" does not count as 12. 99999999999 does not fit a
  // 32-bit int, and -200 would take the wallet below zero, so both change nothing; -115 is allowed
  // because it lands exactly on 0.
  const struct {
    const char* typed;
    int balance;
  } cases[] = {{"40", 140}, {"-25", 115},         {"0", 115},    {"abc", 115}, {"12abc", 115},
               {"", 115},   {"99999999999", 115}, {"-200", 115}, {"-115", 0}};
  for (const auto& [typed, balance] : cases) {
    modifier.InputField->SetText(typed);
    modifier.AddButton->OnClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(Balance(SOFT), balance) << typed;
  }
}

TEST_F(ShopScreens, AWalletModifierForRealMoneySaysSoAndSetsNothingUp) {
  // The input field and the button are left unset: for IAP the component has to stop before it
  // needs them, which the empty name label confirms.
  SceneObject& object = NewObject("Modifier");
  auto& modifier = object.Add<WalletModifierComponent>();
  modifier.Currency = IAP;
  modifier.CurrencyName = object.AddChild("Name").Add<Label>();
  RunFrames(1);
  EXPECT_EQ(CountLogged("Wallet modifiers cannot be setup for IAP"), 1);
  EXPECT_EQ(modifier.CurrencyName->text(), "");
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::Shop
