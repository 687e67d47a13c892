#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/purchase_service.h"

/// Stands between the buy buttons and the store: it keeps the books on every purchase, lets the
/// buyer grant the goods, and saves them.
class IAPMgr {
public:
    using Result = std::function<void(bool isPaid)>;

    static constexpr const char* VipId = "vip";
    static constexpr const char* SVipId = "super_vip";
    static constexpr const char* Diamond1 = "diamond1";
    static constexpr const char* Diamond2 = "diamond2";
    static constexpr const char* Diamond3 = "diamond3";
    static constexpr const char* Diamond4 = "diamond4";
    static constexpr const char* Diamond5 = "diamond5";
    static constexpr const char* Diamond6 = "diamond6";
    static constexpr const char* Diamond7 = "diamond7";

    /// A good that a feature sells once in a while, as the store lists it.
    struct Consumable {
        std::string productId;
        std::string titleKey;
        float priceDoller = 0;
    };

    static constexpr float kVipPrice = 4.99f;
    static constexpr float kSVipPrice = 29.99f;

    static void Init(std::unique_ptr<PurchaseService> service);
    /// Waits for both the store and the player to be known.
    static void Tick();
    static bool IsInitSuccessed() { return isInited; }

    /// A whole purchase, from the press of a button. `OnResult` grants the goods: it runs once,
    /// after the books are done, and not at all for a purchase that fails or is cancelled.
    static void Purchase(const std::string& productId, float priceDoller, Result OnResult);

    /// Lists a feature's good in the store. Called before the store starts, from a static.
    static bool OfferConsumable(Consumable consumable);
    static const std::vector<Consumable>& OfferedConsumables();

    /// The end of the running period; about now when it has run out, and 0 if there never was one.
    static int64_t GetSubscriptionExpiredTime(const std::string& productId);
    /// What a buy button shows: the store's own price of the product in the player's currency,
    /// or the offer's dollars in the same form while the store does not know the product.
    static std::string PriceText(const std::string& productId, float priceDoller);
    /// "USD " and the dollars: how the shop's diamond rows and the new-player, periodic and
    /// limited-time packs print their price, whatever the store would show.
    static std::string UsdText(float priceDoller);
    /// "$" and the dollars in their shortest form ("$4.99", a free offer "$0"): how the other
    /// offers of a fixed dollar price print it.
    static std::string DollarText(float priceDoller);

private:
    static void OnInitialized();
    static void InitPurchase(const std::string& productId, float priceDoller);
    static void CompletePurchase(const StoreOrder& order, const Result& OnResult,
                                 float priceDoller);
    static void OnPayFail(PurchaseService::Failure reason);
    static void ShowLoading();
    static void HideLoading();

    static inline std::unique_ptr<PurchaseService> store;
    static inline bool isInited = false;
};
