/*
 * Runs the player's chests on the device: filling slots, timing, opening and buying. An opening
 * draws all its products first without changing anything, pays if there is a price, then grants
 * them, taking back what was granted if one grant fails; a chest of the slots is removed last. The
 * operations share the slots record from GetMine and the set of openings under way, which ClaimOne
 * and OpenWithCurrency test before they start. The promise helpers walk their lists by calling
 * themselves from the previous answer, so draws and grants run one at a time and in order.
 */
#include "sdk/progression/chests/chest_controller.h"

#include <limits>
#include <set>

#include "engine/core/engine.h"
#include "foundation/util/random/weighted_randomizer.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/progression/chests/chest_sdk.h"
#include "sdk/progression/chests/chests_module.h"
#include "sdk/shop/money/money_controller.h"
#include "sdk/shop/shop_controller.h"

namespace Velkor::Services::MetaGame::Chest {
namespace {

using Controller = ChestControllerOffline;
using Money::MoneyController;
using Money::TransactionSource;
using Shop::CURRENCY;
using Shop::ShopController;

constexpr const char* kNoChest = "No chest was given";

/// One product of a draw, before it is granted.
struct Drawn {
  // Not null once in a draw: DrawFrom throws rather than store a missing product.
  std::shared_ptr<ShopProduct> product;
  // At least 1 once in a draw, as DrawFrom refuses less.
  int quantity = 0;
};
using ChestDraw = std::vector<Drawn>;
using ChestDraws = std::vector<ChestDraw>;

/// The ownership ids of the chests whose opening has begun and not yet ended.
struct Openings {
  // Held by id and not by pointer, so two records with the same ownership id count as one chest.
  std::set<std::string> ids;
};

Openings& openings() { return engine::PerEngine<Openings>(); }

// Guards both random picks. An empty list passes, so the randomizer is left to deal with having
// nothing to pick from.
void CheckWeights(const std::vector<int>& weights) {
  // Wider than int, since weights can add up past it: two weights of 2,000,000,000 make
  // 4,000,000,000.
  long long sum = 0;
  for (const int weight : weights) {
    if (weight < 0) throw std::runtime_error("A chest's draw has a negative weight");
    sum += weight;
  }
  if (!weights.empty() && sum == 0) throw std::runtime_error("The weights of a chest's draw add up to 0");
}

/// A product for each of the chest's draws from `index` on, after those in `drawn`. Nothing is granted.
Promise<std::shared_ptr<ChestDraw>> DrawFrom(const std::shared_ptr<ChestProduct>& chest, std::size_t index,
                                             const std::shared_ptr<ChestDraw>& drawn) {
  // Starting from a resolved promise turns the throws below into rejections, so callers have one
  // way of failing to handle.
  return Promise<>::Resolved().Then([chest, index, drawn] {
    if (!chest) throw std::invalid_argument(kNoChest);
    if (!chest->ChestElements) {
      throw std::runtime_error("Offer chest : No ShopProducts were found in the chest " + chest->Name);
    }
    // Ends the recursion. An index past the last draw, or a chest with an empty list of draws,
    // answers what was already drawn.
    if (index >= chest->ChestElements->size()) return Promise<std::shared_ptr<ChestDraw>>::Resolved(drawn);
    const ChestElement& element = *chest->ChestElements->at(index);
    // Category and level are two independent picks; the product is then chosen among those that
    // match both.
    const auto entry = Controller::GetRandomShopProductCategory(element);
    const int level = Controller::GetRandomCategoryLevel(element.LevelProbabilities);
    if (entry->Quantity < 1) throw std::runtime_error("Quantity value can not be less than 1");
    return ShopController::GetRandomShopProductByLevelAndCategory(entry->CategoryId, level)
        .Then([chest, index, drawn, quantity = entry->Quantity](const std::shared_ptr<ShopProduct>& product) {
          if (!product) throw std::runtime_error("No product was drawn from the chest " + chest->Name);
          // Added only once the product is known, and the next draw starts after that, so the list
          // follows the order of the chest's elements.
          drawn->push_back({product, quantity});
          return DrawFrom(chest, index + 1, drawn);
        });
  });
}

/// `quantity` chests' draws, one chest after the other.
Promise<std::shared_ptr<ChestDraws>> DrawChests(const std::shared_ptr<ChestProduct>& chest, int quantity,
                                                const std::shared_ptr<ChestDraws>& draws) {
  // A count of 0 or less draws nothing and answers the list as it came.
  if (quantity <= 0) return Promise<std::shared_ptr<ChestDraws>>::Resolved(draws);
  // Each chest gets a list of its own: 2 chests with 3 draws each end as 2 lists of 3 products,
  // which GrantChests later turns into 2 opened chests.
  return DrawFrom(chest, 0, std::make_shared<ChestDraw>()).Then([chest, quantity, draws](const auto& drawn) {
    draws->push_back(*drawn);
    return DrawChests(chest, quantity - 1, draws);
  });
}

/// What an opening has granted so far, so that a grant failing part way takes the others back.
using Granted = std::shared_ptr<Controller::Offered>;

// Fills two lists: `offered` is the content of this one chest, while `granted` runs through the
// whole opening and is what TakeBack undoes.
Promise<Controller::Offered> GrantDraw(std::shared_ptr<ChestDraw> drawn, std::size_t index,
                                       std::shared_ptr<Controller::Offered> offered, Granted granted) {
  if (index >= drawn->size()) return Promise<Controller::Offered>::Resolved(*offered);
  const Drawn& next = drawn->at(index);
  return ShopController::UnlockShopProduct(next.product->CategoryId, next.product->ProductId, next.quantity,
                                           CURRENCY::COINS)
      .Then([drawn, index, offered, granted](const std::shared_ptr<Shop::OfferedProduct>& product) {
        // Recorded only after the unlock has succeeded, so the grant that fails is in neither list
        // and is not taken back.
        offered->push_back(product);
        granted->push_back(product);
        return GrantDraw(drawn, index + 1, offered, granted);
      });
}

/// Undoes each grant, one after another: the coins that made up for a product refused, or the units added.
/// Money goes back as it came, through the backend too, whose answers set the wallet.
Promise<> TakeBack(const Granted& granted, std::size_t index = 0) {
  // The catalogue is saved once, after the last undo, so that the lowered quantities are stored
  // together.
  if (index >= granted->size()) {
    return ShopController::GetCatalogue().Then(
        [](const ShopController::Catalogue& catalogue) { catalogue->Save(false); });
  }
  const auto& product = granted->at(index);
  // A grant that was made up for in money is undone by paying that same amount; otherwise the
  // units come off the owned product, so a grant of 5 lowers its quantity by 5. A product that is
  // no longer found is passed over.
  const Promise<> undone =
      product->HasMoneyCompensation()
          ? MoneyController::Pay(product->Transaction->Currency, product->Transaction->Amount,
                                 TransactionSource::NONE)
                .Then([](const Money::WalletView&) {})
          : ShopController::GetProduct(product->CategoryId, product->ProductId)
                .Then([quantity = product->Quantity](const std::shared_ptr<ShopProduct>& owned) {
                  if (owned) owned->Quantity -= quantity;
                });
  return undone.Then([granted, index] { return TakeBack(granted, index + 1); });
}

/// Passes on the failure of `granting`, once whatever it granted before it failed is taken back.
template <class Result>
Promise<Result> AllOrNothing(const std::function<Promise<Result>(Granted)>& granting) {
  // Shared with the handler below, since the grants add to it long after this function has
  // returned.
  const auto granted = std::make_shared<Controller::Offered>();
  return granting(granted).Catch([granted](const engine::Error& error) {
    // The first error is thrown again only after everything is taken back. The lambda names its
    // return type because it never returns a value.
    return TakeBack(granted).Then([error]() -> Result { error.Throw(); });
  });
}

// Grants one chest's draw after another. `opened` gains a chest only when all of its content is
// granted, and the same `granted` goes to each, so a failure in the third chest also undoes the
// first two.
Promise<Controller::Opened> GrantChests(std::shared_ptr<ChestProduct> chest,
                                        std::shared_ptr<ChestDraws> draws, std::size_t index,
                                        std::shared_ptr<Controller::Opened> opened, Granted granted) {
  if (index >= draws->size()) return Promise<Controller::Opened>::Resolved(*opened);
  // GrantDraw needs a list that outlives this call, hence the copy, and an empty `offered` so that
  // the contents of two chests do not mix.
  return GrantDraw(std::make_shared<ChestDraw>(draws->at(index)), 0, std::make_shared<Controller::Offered>(),
                   granted)
      .Then([chest, draws, index, opened, granted](const Controller::Offered& content) {
        opened->push_back(OpenChest::Create(*chest, content));
        return GrantChests(chest, draws, index + 1, opened, granted);
      });
}

/// Every chest's draws granted, or none.
Promise<Controller::Opened> GrantAll(const std::shared_ptr<ChestProduct>& chest,
                                     const std::shared_ptr<ChestDraws>& draws,
                                     const std::shared_ptr<Controller::Opened>& opened) {
  return AllOrNothing<Controller::Opened>([chest, draws, opened](const Granted& granted) {
    return GrantChests(chest, draws, 0, opened, granted);
  });
}

/// Draws everything, then pays and grants in one step; the money comes back when a grant fails.
Promise<Controller::Opened> PayAndOpen(const std::shared_ptr<ChestProduct>& chest, int quantity,
                                       CURRENCY currency, int price) {
  return DrawChests(chest, quantity, std::make_shared<ChestDraws>())
      .Then([currency, price](const std::shared_ptr<ChestDraws>& draws) {
        // Reached only when all draws have succeeded, so a failed draw costs nothing. The draws
        // are handed on, as the payment's answer is not needed.
        return MoneyController::Pay(currency, price, TransactionSource::NONE).Then([draws] { return draws; });
      })
      .Then([chest, currency, price](const std::shared_ptr<ChestDraws>& draws) {
        // The handler hangs on the grants alone. A payment that fails skips this whole step, so
        // money that was never taken is not given back.
        return GrantAll(chest, draws, std::make_shared<Controller::Opened>())
            .Catch([currency, price](const engine::Error& error) {
              // By now GrantAll has taken the products back. The price is returned next, and then
              // the caller gets the error of the grant, not the outcome of the refund.
              return MoneyController::Earn(currency, price, TransactionSource::NONE)
                  .Then([error]() -> Controller::Opened { error.Throw(); });
            });
      });
}

/// Why the slots cannot open this chest now; empty when they can.
std::string RefusalToOpen(const std::shared_ptr<UserChest>& chest) {
  // The null test has to come first, as the id is read from the chest below.
  if (!chest || !ChestSlots::Holds(*Controller::GetMine(), chest)) return "This chest is not in the slots";
  if (openings().ids.contains(chest->UserCategoryProductOwnerShipId))
    return "This chest is already being opened";
  return {};
}

/// Runs an opening of a chest of the slots, which no other opening may begin meanwhile.
Promise<Controller::Opened> WhileOpening(const std::shared_ptr<UserChest>& chest,
                                         const std::function<Promise<Controller::Opened>()>& opening) {
  // A copy, so that the id erased at the end is the one inserted here even if the chest's record
  // changes meanwhile.
  const std::string id = chest->UserCategoryProductOwnerShipId;
  // Marked before the opening starts: it spans several promises, and a second request made between
  // them must be refused by RefusalToOpen.
  openings().ids.insert(id);
  // Runs on success and on failure alike; otherwise a failed opening would bar the chest from
  // being tried again.
  return opening().Finally([id] { openings().ids.erase(id); });
}

}  // namespace

Promise<Controller::Chests> ChestControllerOffline::GetChests() { return ChestSDK::GetChests(false); }

Promise<std::shared_ptr<ChestProduct>> ChestControllerOffline::GetChest(const std::string& productId) {
  return ChestSDK::GetChest(productId, false);
}

ChestSlots::Slots ChestControllerOffline::UnlockClosed(const std::shared_ptr<ChestProduct>& chest,
                                                       int quantity) {
  const auto slots = GetMine();
  // Not waited for: the slots returned are the live record, in which the chests appear when this
  // is done.
  ChestSlots::AddChest(slots, chest, quantity).Done();
  return slots;
}

ChestSlots::Slots ChestControllerOffline::ActivateOne(const std::shared_ptr<UserChest>& chest) {
  const auto slots = GetMine();
  // A null chest is ignored and the slots come back unchanged.
  if (chest) ChestSlots::ActivateOneUserChest(slots, chest);
  return slots;
}

Promise<Controller::Opened> ChestControllerOffline::ClaimOne(const std::shared_ptr<UserChest>& chest) {
  if (const std::string refusal = RefusalToOpen(chest); !refusal.empty()) {
    return Promise<Opened>::Rejected(engine::Error(refusal));
  }
  // A start of 0 or less means that the chest was never activated, so it has no wait to measure.
  if (chest->ActivatedAt <= 0) return Promise<Opened>::Rejected(engine::Error("Chest not activated"));
  // Has to come before the remaining time is read, so that the test below works from the start as
  // brought in line with the clock.
  ChestSlots::KeepUpWithClock(GetMine(), chest);
  if (chest->GetTimeRemaining() > 0) {
    return Promise<Opened>::Rejected(engine::Error("Chest, activation time not over"));
  }
  // OpenUserChests removes the chest only after its grants, so a failed claim leaves it in its
  // slot to be claimed again.
  return WhileOpening(chest, [chest] { return OpenUserChests(chest, 1); });
}

Promise<Controller::Opened> ChestControllerOffline::OpenWithCurrency(
    const std::shared_ptr<UserChest>& chest) {
  if (const std::string refusal = RefusalToOpen(chest); !refusal.empty()) {
    return Promise<Opened>::Rejected(engine::Error(refusal));
  }
  return WhileOpening(chest, [chest] {
    return ApplicationController::GetSelectedApplication().Then(
        [chest](const ApplicationController::Record& app) {
          const double price = chest->IsActivated() ? chest->GetNbCurrencyToAccelerate(*app)
                                                    : chest->GetNbCurrencyToOpen(*app);
          // A wait far longer than a unit of currency buys, or a negative one, is no price to pay.
          if (!(price >= 0 && price <= std::numeric_limits<int>::max())) {
            // The test above is written as a negated range so that a price that is not a number
            // ends here too: every comparison with it is false.
            throw std::out_of_range(
                fmt::format("Opening the chest {} early would cost {} premium currency", chest->Name, price));
          }
          // The range test makes the cast well defined, and the cast drops the fraction: a price
          // of 12.7 is paid as 12.
          return PayAndOpen(chest, 1, CURRENCY::PREMIUM, static_cast<int>(price))
              .Then([chest](const Opened& opened) {
                // Comes after payment and grants, so a player who cannot pay keeps the chest and
                // its timer.
                ChestSlots::RemoveChest(GetMine(), chest);
                return opened;
              });
        });
  });
}

Promise<std::shared_ptr<UserChest>> ChestControllerOffline::AccelerateOne(
    const std::shared_ptr<UserChest>& chest) {
  using Result = std::shared_ptr<UserChest>;
  if (!chest) return Promise<Result>::Rejected(engine::Error(kNoChest));
  if (chest->ActivatedAt <= 0) return Promise<Result>::Rejected(engine::Error("Chest not activated"));
  return ApplicationController::GetSelectedApplication().Then(
      [chest](const ApplicationController::Record& app) {
        // With an acceleration of 300, a start of 1000 becomes 700, which takes 300 off the wait.
        // A start of 200 would become -100 and is raised to 1.
        const int acceleration = ChestsCount(*app, "acceleration");
        // Taken off a start still ahead of the clock, it would change nothing.
        chest->KeepUpWithClock();
        // Never back to 0, which would mean that the chest is not activated.
        chest->SetActivatedAt(std::max(chest->ActivatedAt - acceleration, 1.0));
        // The chest was changed in place; this stores its new start with the rest of the slots.
        ChestSlots::Save(GetMine());
        return chest;
      });
}

Promise<Controller::Opened> ChestControllerOffline::Buy(const std::shared_ptr<ChestProduct>& chest,
                                                        CURRENCY currency, int quantity) {
  // Tested before anything else, since the price is read from the chest.
  if (!chest) return Promise<Opened>::Rejected(engine::Error(kNoChest));
  if (quantity < 0)
    return Promise<Opened>::Rejected(engine::Error("A quantity of chests can not be negative"));
  // No chest bought, no price paid.
  if (quantity == 0) return Promise<Opened>::Resolved(Opened());
  return PayAndOpen(chest, quantity, currency, chest->GetPrice(currency));
}

Promise<Controller::Opened> ChestControllerOffline::OpenUserChests(const std::shared_ptr<ChestProduct>& chest,
                                                                   int quantity) {
  return Open(chest, quantity).Then([chest](const Opened& opened) {
    // An opening that fails never gets here, so the chest keeps its slot.
    ChestSlots::RemoveChest(GetMine(), std::dynamic_pointer_cast<UserChest>(chest));
    return opened;
  });
}

Promise<Controller::Opened> ChestControllerOffline::Open(const std::shared_ptr<ChestProduct>& chest,
                                                         int quantity) {
  // Without a list to append to, OpenSequentiallyOne starts an empty one.
  return OpenSequentiallyOne(chest, quantity, nullptr);
}

Promise<Controller::Opened> ChestControllerOffline::OpenSequentiallyOne(
    const std::shared_ptr<ChestProduct>& chest, int quantity, const std::shared_ptr<Opened>& openChests) {
  // The caller's own list is used, not a copy, so the opened chests show up in it as they are
  // granted.
  const auto opened = openChests ? openChests : std::make_shared<Opened>();
  return DrawChests(chest, quantity, std::make_shared<ChestDraws>())
      .Then([chest, opened](const std::shared_ptr<ChestDraws>& draws) {
        // Starts once every chest is drawn. Nothing is paid on this path, so there is no price to
        // return when a grant fails.
        return GrantAll(chest, draws, opened);
      });
}

Promise<Controller::Offered> ChestControllerOffline::OfferRandomShopProduct(
    const std::shared_ptr<ChestProduct>& chest, int index, const std::shared_ptr<Offered>& products) {
  const auto offered = products ? products : std::make_shared<Offered>();
  // A negative index counts as 0. For a chest with 3 draws, index 1 grants the second and third,
  // and index 3 grants nothing and answers `products` as given.
  return DrawFrom(chest, static_cast<std::size_t>(std::max(index, 0)), std::make_shared<ChestDraw>())
      .Then([offered](const std::shared_ptr<ChestDraw>& drawn) {
        // `drawn` holds only the new draws, so granting starts at its beginning whatever `index`
        // was.
        return AllOrNothing<Offered>(
            [drawn, offered](const Granted& granted) { return GrantDraw(drawn, 0, offered, granted); });
      });
}

std::shared_ptr<Probability> ChestControllerOffline::GetRandomShopProductCategory(
    const ChestElement& chestElement) {
  // The weights are gathered a second time beside the randomizer so that CheckWeights can see them
  // before the pick.
  std::vector<int> weights;
  foundation::WeightedRandomizer<std::shared_ptr<Probability>> randomizer;
  for (const auto& item : chestElement.Items) {
    weights.push_back(item->ItemProbability);
    // A weight counts relative to the others and need not be a percentage: with weights 3 and 1,
    // the first item comes up three times in four.
    randomizer.Add(item->ItemProbability, item);
  }
  CheckWeights(weights);
  return randomizer.RandomElement();
}

int ChestControllerOffline::GetRandomCategoryLevel(const std::vector<int>& levelProbabilities) {
  CheckWeights(levelProbabilities);
  foundation::WeightedRandomizer<int> randomizer;
  // The position in the list is the level itself: weights {0, 3, 1} never give level 0, and give
  // level 1 three times in four and level 2 once in four.
  for (std::size_t level = 0; level < levelProbabilities.size(); ++level) {
    randomizer.Add(levelProbabilities[level], static_cast<int>(level));
  }
  return randomizer.RandomElement();
}

}  // namespace Velkor::Services::MetaGame::Chest
