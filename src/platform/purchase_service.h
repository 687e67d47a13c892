#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

/// Something that the store sells, as the store describes it.
struct Product {
    enum class Type { Consumable, Subscription };

    std::string id;
    Type type = Type::Consumable;
    std::string localizedTitle;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    /// The price as the store prints it in the player's currency: what a buy button shows.
    std::string localizedPriceString;
};

/// A purchase that has been paid for.
struct StoreOrder {
    Product product;
    std::string transactionID;
    /// Proves the purchase to the store, so it is never logged or reported.
    std::string purchaseToken;
};

struct SubscriptionInfo {
    int64_t expireDate = 0;
    int64_t remainingSeconds = 0;

    bool IsExpired() const { return remainingSeconds <= 0; }
};

/// A store that takes money for products. It answers on the main thread.
class PurchaseService {
public:
    enum class Failure { UserCancelled, ProductUnavailable, ExistingPurchasePending };

    /// Whoever begins a purchase. Exactly one of the two is called, once, and nobody else is told.
    struct Buyer {
        std::function<void(const StoreOrder&)> onCompleted;
        std::function<void(Failure)> onFailed;
    };

    virtual ~PurchaseService() = default;

    virtual bool IsInitializationComplete() const = 0;
    virtual void SetObfuscatedIds(const std::string& accountId, const std::string& profileId) = 0;
    virtual std::optional<Product> FindProduct(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId, Buyer buyer) = 0;
    /// None when this account has never bought the subscription.
    virtual std::optional<SubscriptionInfo> FindSubscription(
        const std::string& productId) const = 0;
};
