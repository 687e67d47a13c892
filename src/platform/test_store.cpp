/*
 * Sells without charging, one purchase at a time. Purchase parks the buyer and opens the sheet,
 * Settle takes the player's answer, and Deliver completes the order. For a subscription Deliver
 * also writes an expiry, which FindSubscription reads back. The parked buyer is the shared state:
 * whichever step takes it out answers it, so a second answer finds nobody.
 */
#include "platform/test_store.h"

#include "base/clock.h"
#include "base/codecs.h"
#include "base/files.h"
#include "base/numbers.h"
#include "platform/key_value_store.h"

namespace {

std::string ExpiryKey(const std::string& productId) {
    return "test_store_expiry_" + productId;
}

std::string RandomCode(size_t bytes) {
    return ToHex(SecureRandomBytes(bytes));
}

}  // namespace

std::optional<Product> TestStore::FindProduct(const std::string& productId) const {
    return catalogue(productId);
}

void TestStore::Purchase(const std::string& productId, Buyer buyer) {
    if (waitingBuyer) return buyer.onFailed(Failure::ExistingPurchasePending);
    const std::optional<Product> product = FindProduct(productId);
    if (!product) return buyer.onFailed(Failure::ProductUnavailable);

    // Parked before the sheet opens, because Settle drops an answer that finds no buyer, even one
    // given within this call.
    waitingBuyer = std::move(buyer);
    sheet(*product, std::bind_front(&TestStore::Settle, this, *product));
}

void TestStore::AnswerAfter(double seconds, Later later) {
    answerSeconds = seconds;
    answerLater = std::move(later);
}

void TestStore::Settle(const Product& product, bool isConfirmed) {
    if (!waitingBuyer) return;
    if (!isConfirmed) {
        return std::exchange(waitingBuyer, std::nullopt)->onFailed(Failure::UserCancelled);
    }
    if (answerSeconds <= 0 || !answerLater) return Deliver(product);
    // The product is captured by value, since the reference may be gone when the call runs. The
    // store must still exist then.
    answerLater(answerSeconds, [this, product] { Deliver(product); });
}

void TestStore::Deliver(const Product& product) {
    // Emptied before the callbacks below, so that a buyer who purchases again from inside one is
    // not refused as pending.
    const std::optional<Buyer> buyer = std::exchange(waitingBuyer, std::nullopt);
    if (!buyer) return;
    if (product.type == Product::Type::Subscription) {
        // Counts from now, so buying again replaces the old expiry and does not add to it.
        const int64_t expiry = Clock::NowSeconds() + kSubscriptionDays * Clock::kDay;
        // A subscription that the store cannot remember would end at once.
        if (!receipts.SetString(ExpiryKey(product.id), std::to_string(expiry))) {
            return buyer->onFailed(Failure::ProductUnavailable);
        }
    }
    buyer->onCompleted({product, "TEST-" + RandomCode(8), RandomCode(16)});
}

std::optional<SubscriptionInfo> TestStore::FindSubscription(const std::string& productId) const {
    const std::optional<int64_t> expiry = ParseLong(receipts.GetString(ExpiryKey(productId)));
    if (!expiry) return std::nullopt;
    // A lapsed subscription is still returned: expiry 1000 at time 1200 gives 0 seconds left, not
    // -200.
    return SubscriptionInfo{*expiry, std::max<int64_t>(0, *expiry - Clock::NowSeconds())};
}
