#pragma once

#include <functional>

#include "platform/purchase_service.h"

class KeyValueStore;

/// The stand-in for a real store. It charges nothing and asks nobody but the player, and keeps the
/// subscriptions it has sold on this device. They run for one period and do not renew.
class TestStore final : public PurchaseService {
public:
    static constexpr int kSubscriptionDays = 30;

    /// Finds a product by id; asked for each time, since the titles follow the language.
    using Catalogue = std::function<std::optional<Product>(const std::string& productId)>;
    using Answer = std::function<void(bool isConfirmed)>;
    /// Puts the purchase to the player.
    using Sheet = std::function<void(const Product&, Answer)>;
    /// Runs a call that many seconds later, on the main thread.
    using Later = std::function<void(double seconds, std::function<void()> call)>;

    TestStore(KeyValueStore& receipts, Catalogue catalogue, Sheet sheet)
        : receipts(receipts), catalogue(std::move(catalogue)), sheet(std::move(sheet)) {}

    bool IsInitializationComplete() const override { return true; }
    void SetObfuscatedIds(const std::string&, const std::string&) override {}
    std::optional<Product> FindProduct(const std::string& productId) const override;
    void Purchase(const std::string& productId, Buyer buyer) override;
    std::optional<SubscriptionInfo> FindSubscription(const std::string& productId) const override;

    /// A real store takes a while to charge once the player has said yes: it answers that many
    /// seconds after the sheet, through `later`. Until then another purchase is refused as pending.
    /// A cancel is answered at once. Without this the store answers at once.
    void AnswerAfter(double seconds, Later later);

private:
    void Settle(const Product& product, bool isConfirmed);
    void Deliver(const Product& product);

    KeyValueStore& receipts;
    Catalogue catalogue;
    Sheet sheet;
    std::optional<Buyer> waitingBuyer;
    double answerSeconds = 0;
    Later answerLater;
};
