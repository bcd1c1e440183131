// The rules by which the player's count of a product changes.
#include <limits>

#include "foundation/core/hullan_log.h"
#include "sdk/shop/money/money_controller.h"
#include "sdk/shop/shop_category.h"
#include "sdk/shop/shop_sdk.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

using Offer = std::shared_ptr<OfferedProduct>;

constexpr const char* kNegative = "Quantity value can not be less than 0";
// Totals are formed in 64 bits and compared with this, so 2147483647 + 1 is refused as 2147483648
// instead of overflowing an int.
constexpr std::int64_t kLargest = std::numeric_limits<int>::max();

/// What one unit refused is worth, by level.
std::int64_t RateOf(ShopProduct::LEVELS level) {
  switch (level) {
    case ShopProduct::LEVELS::SILVER:
      return 10;
    case ShopProduct::LEVELS::GOLD:
      return 50;
    case ShopProduct::LEVELS::EPIC:
      return 300;
    case ShopProduct::LEVELS::LEGENDARY:
      return 1000;
  }
  // A level outside the four is worth nothing.
  return 0;
}

template <class T>
Promise<T> Refuse(const std::string& message) {
  return Promise<T>::Rejected(engine::Error(message));
}

}  // namespace

const char* ShopProduct::CountFault(std::int64_t total) {
  if (total < 0) return kNegative;
  if (total > kLargest) return "Quantity value can not be more than 2147483647";
  return nullptr;
}

Promise<bool> ShopProduct::CheckAuthorizedToAddQuantity(std::int64_t quantity) {
  const std::int64_t total = Quantity + quantity;
  if (const char* fault = CountFault(total)) return Refuse<bool>(fault);
  // Decreases and a total of at most 1 need no category. Going from 0 to 1 passes here, while 1 +
  // 1 or 0 + 5 has to ask whether the category allows several.
  if (quantity <= 0 || total < 2) return Promise<bool>::Resolved(true);
  return GetCategory().Then([categoryId = CategoryId](const std::shared_ptr<ShopCategory>& category) {
    if (!category) throw std::runtime_error(ShopSDK::NoCategoryText(categoryId));
    return category->MultiOwnership;
  });
}

Promise<Offer> ShopProduct::TryAddQuantity(int quantity, CURRENCY compensationCurrency) {
  // Checked before the virtual call, since an override may answer without looking at the range.
  if (const char* fault = CountFault(std::int64_t{Quantity} + quantity)) return Refuse<Offer>(fault);
  // The continuation owns the product until the answer arrives, so the product must already be
  // held by a shared pointer.
  return CheckAuthorizedToAddQuantity(quantity).Then(
      [self = shared_from_this(), quantity, compensationCurrency](bool allowed) {
        const auto reference = self->GetProductRef();
        // The reference starts with the count owned; the answer reports the quantity asked for
        // instead.
        reference->Quantity = quantity;
        if (allowed) {
          // The count may have moved while the answer was pending. At 2147483646, two additions of
          // 1 can both pass the first check, and the second to arrive fails here.
          if (const char* fault = CountFault(std::int64_t{self->Quantity} + quantity))
            throw std::out_of_range(fault);
          self->Quantity += quantity;
        } else if (compensationCurrency != CURRENCY::NONE) {
          return self->OfferCompensation(quantity, compensationCurrency)
              .Then([reference](const OfferedProduct::TransactionPointer& paid) {
                return std::make_shared<OfferedProduct>(*reference, paid);
              });
        }
        // A refusal with NONE as its currency also ends here, with the count untouched and no
        // payment.
        return Promise<Offer>::Resolved(std::make_shared<OfferedProduct>(*reference, nullptr));
      });
}

Promise<int> ShopProduct::AddQuantity(int quantity, CURRENCY compensationCurrency) {
  // The count is read once the addition has settled, so after a refusal it is the unchanged one.
  return TryAddQuantity(quantity, compensationCurrency).Then([self = shared_from_this()] {
    return self->Quantity;
  });
}

Promise<Offer> ShopProduct::TrySetQuantity(int quantity, CURRENCY compensationCurrency) {
  if (quantity < 0) return Refuse<Offer>(kNegative);
  // The check works on the difference: setting 5 to 2 asks for -3, which needs no category.
  return CheckAuthorizedToAddQuantity(std::int64_t{quantity} - Quantity)
      .Then([self = shared_from_this(), quantity, compensationCurrency](bool allowed) {
        const auto reference = self->GetProductRef();
        reference->Quantity = quantity;
        if (!allowed && compensationCurrency != CURRENCY::NONE) {
          // Only an increase is ever refused, so the refused units are a positive count.
          return self->OfferCompensation(quantity - self->Quantity, compensationCurrency)
              .Then([reference](const OfferedProduct::TransactionPointer& paid) {
                return std::make_shared<OfferedProduct>(*reference, paid);
              });
        }
        // A refused 4 without compensation becomes 1.
        self->Quantity = allowed ? quantity : 1;
        return Promise<Offer>::Resolved(std::make_shared<OfferedProduct>(*reference, nullptr));
      });
}

Promise<int> ShopProduct::SetQuantity(int quantity, CURRENCY compensationCurrency) {
  return TrySetQuantity(quantity, compensationCurrency).Then([self = shared_from_this()] {
    return self->Quantity;
  });
}

// 3 units at EPIC are worth 900.
std::int64_t ShopProduct::CompensationFor(std::int64_t quantity) const { return quantity * RateOf(Level); }

Promise<std::shared_ptr<Money::Transaction>> ShopProduct::OfferCompensation(int quantity, CURRENCY currency) {
  const std::int64_t amount = CompensationFor(quantity);
  // The log line and the transaction follow only once the money has been credited. The name is
  // copied, so the wait does not depend on the product staying alive.
  return Money::MoneyController::Earn(currency, amount, Money::TransactionSource::NONE)
      .Then([currency, amount, name = Name] {
        foundation::HullanLog::Log(foundation::LogSource::Shop,
                                   "Offer financial compensation of " + std::to_string(amount) + " " +
                                       NameOf(currency) + " for shopProduct : " + name);
        return std::make_shared<Money::Transaction>(currency, static_cast<int>(amount),
                                                    Money::TransactionSource::NONE);
      });
}

}  // namespace Velkor::Services::MetaGame::Shop
