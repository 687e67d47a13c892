#include "shop/purchase/ui/test_store_page.h"

#include <unordered_map>

#include "base/numbers.h"
#include "modes/arena/pvp_mgr.h"
#include "platform/platform.h"
#include "platform/store_price.h"
#include "shop/packs/pack_products.h"
#include "shop/purchase/iap_mgr.h"
#include "shop/shop_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(TestStorePage);

namespace {

/// What the store sells, as the game priced it. Looked up for every price a page shows, so it is
/// gathered once; a title is put into words only when its product is asked for.
struct Listing {
    Product::Type type = Product::Type::Consumable;
    std::function<std::string()> title;
    float price = 0;
};

std::function<std::string()> Titled(std::string key) {
    return [key = std::move(key)] { return Localization::Get(key); };
}

const std::unordered_map<std::string, Listing>& Listings() {
    static const std::unordered_map<std::string, Listing> listings = [] {
        using enum Product::Type;
        std::unordered_map<std::string, Listing> all;
        all.emplace(IAPMgr::VipId,
                    Listing{Subscription, Titled("function_vip"), IAPMgr::kVipPrice});
        all.emplace(IAPMgr::SVipId,
                    Listing{Subscription, Titled("function_svip"), IAPMgr::kSVipPrice});
        all.emplace(PvPMgr::TokenProductId,
                    Listing{Consumable, Titled("PvpPage_pass"), PvPMgr::TokenPrice});
        for (const PurchaseDiamond& pack : ShopMgr::purchaseDiamonds) {
            all.emplace(pack.productId,
                        Listing{Consumable, [&pack] { return pack.Name(); }, pack.price});
        }
        for (const PackProduct& pack : AllPackProducts()) {
            all.emplace(pack.productId, Listing{Consumable, Titled(pack.nameKey), pack.price});
        }
        for (const IAPMgr::Consumable& good : IAPMgr::OfferedConsumables()) {
            all.emplace(good.productId,
                        Listing{Consumable, Titled(good.titleKey), good.priceDoller});
        }
        return all;
    }();
    return listings;
}

/// The stand-in sells in dollars, to the cent, and prints its prices as a store does.
std::optional<Product> FindInCatalogue(const std::string& productId) {
    const auto found = Listings().find(productId);
    if (found == Listings().end()) return std::nullopt;
    const Listing& listing = found->second;
    const double price = RoundHalfEven(listing.price * 100.0) / 100;
    return Product{productId, listing.type, listing.title(),
                   "USD",     price,        StorePriceText("USD", price)};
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
    productPrice->SetText(product.localizedPriceString);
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
    auto store = std::make_unique<TestStore>(Platform::SecureStore(), FindInCatalogue, ask);
    store->AnswerAfter(answerSeconds, [](double seconds, std::function<void()> call) {
        // The store outlives every page, so its answer belongs to the process.
        Tweens::Delay(Owner::Process(), static_cast<float>(seconds), std::move(call));
    });
    return store;
}
