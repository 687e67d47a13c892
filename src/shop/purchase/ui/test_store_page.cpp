#include "shop/purchase/ui/test_store_page.h"

#include "base/numbers.h"
#include "modes/arena/pvp_mgr.h"
#include "platform/platform.h"
#include "shop/packs/pack_products.h"
#include "shop/purchase/iap_mgr.h"
#include "shop/shop_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(TestStorePage);

namespace {

Product InDollars(std::string id, Product::Type type, std::string title, float price) {
    return {std::move(id), type, std::move(title), "USD", RoundHalfEven(price * 100.0) / 100};
}

std::vector<Product> Catalogue() {
    using enum Product::Type;
    std::vector<Product> products{InDollars(IAPMgr::VipId, Subscription,
                                            Localization::Get("function_vip"), IAPMgr::kVipPrice),
                                  InDollars(IAPMgr::SVipId, Subscription,
                                            Localization::Get("function_svip"), IAPMgr::kSVipPrice),
                                  InDollars(PvPMgr::TokenProductId, Consumable,
                                            Localization::Get("PvpPage_pass"), PvPMgr::TokenPrice)};
    for (const PurchaseDiamond& pack : ShopMgr::purchaseDiamonds) {
        products.push_back(InDollars(pack.productId, Consumable, pack.Name(), pack.price));
    }
    for (const PackProduct& pack : AllPackProducts()) {
        products.push_back(
            InDollars(pack.productId, Consumable, Localization::Get(pack.nameKey), pack.price));
    }
    for (const IAPMgr::Consumable& good : IAPMgr::OfferedConsumables()) {
        products.push_back(InDollars(good.productId, Consumable, Localization::Get(good.titleKey),
                                     good.priceDoller));
    }
    return products;
}

}  // namespace

void TestStorePage::Refresh() {
    // A store's sheet takes the screen over, and the player may think for as long as they like.
    TipMgr::HideLoading();

    const auto [product, toTell] = Data<Question>();
    answer = toTell;
    isConfirmed = false;

    const bool isSubscription = product.type == Product::Type::Subscription;
    const bool isDiamonds = product.id.starts_with("diamond");
    productIcon->SetSprite(Theme::FindSprite(isSubscription ? "crown"
                                             : isDiamonds   ? "diamond"
                                                            : "gift"));
    productTitle->SetText(product.localizedTitle);
    productTerms->SetText(isSubscription ? Localization::Format("TestStorePage_subscription",
                                                                TestStore::kSubscriptionDays)
                                         : Localization::Get("TestStorePage_once"));
    productPrice->SetText(product.isoCurrencyCode + " " + FixedText(product.localizedPrice, 2));
}

void TestStorePage::OnConfirmClicked() {
    isConfirmed = true;
    Close();
}

void TestStorePage::Hide() {
    UIPage::Hide();
    const TestStore::Answer tell = std::exchange(answer, nullptr);
    if (!tell) return;
    // Paid for, the game waits behind its busy mask again until the store has charged.
    if (isConfirmed) TipMgr::ShowLoading();
    tell(isConfirmed);
}

std::unique_ptr<PurchaseService> MakeTestStore(double answerSeconds) {
    const auto ask = [](const Product& product, TestStore::Answer answer) {
        UIPage::ShowPage<TestStorePage>(TestStorePage::Question{product, std::move(answer)});
    };
    auto store = std::make_unique<TestStore>(Platform::SecureStore(), Catalogue, ask);
    store->AnswerAfter(answerSeconds, [](double seconds, std::function<void()> call) {
        // The store outlives every page, so its answer belongs to the process.
        Tweens::Delay(Owner::Process(), static_cast<float>(seconds), std::move(call));
    });
    return store;
}
