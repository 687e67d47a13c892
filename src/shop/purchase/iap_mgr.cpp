/*
 * Carries a purchase from the button press to the saved goods. Purchase puts up the loading mask,
 * reports the checkout and hands the store two callbacks; CompletePurchase then books the order,
 * runs the buyer's grant and saves the user, while OnPayFail just lifts the mask. Init must supply
 * the store before a purchase begins, and Tick finishes the setup once the store and the user id
 * are both there. The goods that features offer sit in a list of their own, which needs no store.
 */
#include "shop/purchase/iap_mgr.h"

#include "base/clock.h"
#include "base/codecs.h"
#include "base/log.h"
#include "base/numbers.h"
#include "config/localization.h"
#include "islands/island_mgr.h"
#include "platform/platform.h"
#include "platform/store_price.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/vip/vip_mgr.h"
#include "ui/tip_mgr.h"

namespace {

// Month, day and time are padded to two digits, so that the texts sort in the order of time.
std::string UtcDateAndTime() {
    const CivilTime now = Clock::Utc(Clock::NowSeconds());
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                       now.minute, now.second);
}

// Both kinds of order share these properties; the caller names the last one through `flag`,
// "is_trial" for a subscription and "is_first" for a consumable. The product price is the game's
// dollar price, while the pay amount is the store's, in the currency given as pay type.
void ReportOrder(std::string_view event, const StoreOrder& order, float priceDoller,
                 const char* flag, bool flagValue) {
    const Product& product = order.product;
    EventAnalyticsMgr::LogEvent(event, {{"product_id", product.id},
                                        {"product_price", priceDoller},
                                        {"order_id", order.transactionID},
                                        {"pay_type", product.isoCurrencyCode},
                                        {"pay_amount", product.localizedPrice},
                                        {flag, flagValue}});
}

void BookSubscription(const StoreOrder& order, float priceDoller) {
    ReportOrder("order_success_subscribe", order, priceDoller, "is_trial", true);
    // The product id picks the pair of user properties, so the two cards keep separate order ids
    // and times.
    const bool isSuper = order.product.id == IAPMgr::SVipId;
    EventAnalyticsMgr::UserSet({{isSuper ? "svip_older" : "vip_older", order.transactionID},
                                {isSuper ? "sub_svip_time" : "sub_vip_time", UtcDateAndTime()}});
    if (isSuper) Game::user->SetPurchaseAmount(Game::user->PurchaseAmount() + IAPMgr::kSVipPrice);
}

void BookConsumable(const StoreOrder& order, float priceDoller) {
    User& user = *Game::user;
    // Read before the count goes up on the next line, or no purchase would ever count as the
    // first: a count of 0 gives true here and becomes 1.
    const bool isFirst = user.PurchaseCountNoSub() == 0;
    user.SetPurchaseCountNoSub(user.PurchaseCountNoSub() + 1);
    user.SetPurchaseAmount(user.PurchaseAmount() + priceDoller);

    const Product& product = order.product;
    // The amount in the player's own currency, which the analytics calls get together with the
    // currency code. The user's purchase total above adds up dollars instead, so the two must not
    // be mixed.
    const auto paid = static_cast<float>(product.localizedPrice);
    SocialEventsMgr::LogPurchaseEvent(paid, product.isoCurrencyCode,
                                      {{"fb_iap_product_type", "inapp"},
                                       {"fb_iap_product_id", product.id},
                                       {"fb_iap_package_name", Platform::kProductName},
                                       {"is_first", isFirst}});
    // The first payment's time and amount are sent with the set-once call, apart from the last
    // payment's values below, which each purchase overwrites.
    if (isFirst) {
        EventAnalyticsMgr::UserSetOnce(
            {{"first_pay_time", UtcDateAndTime()}, {"first_pay_amount", paid}});
    }
    EventAnalyticsMgr::UserAdd({{"total_pay_times", 1}, {"total_pay_amount", paid}});
    EventAnalyticsMgr::UserSet(
        {{"last_pay_time", UtcDateAndTime()}, {"isoCurrencyCode", product.isoCurrencyCode}});
    ReportOrder("order_success", order, priceDoller, "is_first", isFirst);
}

}  // namespace

void IAPMgr::Init(std::unique_ptr<PurchaseService> service) {
    store = std::move(service);
}

void IAPMgr::Tick() {
    // Until the store is ready this returns early on each call, and after the setup it does
    // nothing more. A missing store is allowed, so ticking may start before Init.
    if (isInited || !store || !store->IsInitializationComplete()) return;
    // The id is needed in OnInitialized, where its digest goes to the store.
    if (Game::user->GetId().empty()) return;
    isInited = true;
    OnInitialized();
}

void IAPMgr::OnInitialized() {
    Game::vipMgr->TrySyncVipSubscription();
    // The user id logs the player in, so the store gets only its digest.
    store->SetObfuscatedIds(Md5Hex(Game::user->GetId()), EventAnalyticsMgr::GetDistinctId());
    Log::Info("IAPMgr OnInitialized");
}

// The store must already be set, as it is used here without a check. The goods are granted through
// `OnResult` alone, which is not handed to the failure callback.
void IAPMgr::Purchase(const std::string& productId, float priceDoller, Result OnResult) {
    // The mask has to go up before the store is asked: a store may answer within the call, and a
    // mask raised after that answer would have nothing to lift it.
    InitPurchase(productId, priceDoller);
    // Captures copies, since the answer may come long after this call and its arguments are gone.
    const auto complete = [=](const StoreOrder& order) {
        CompletePurchase(order, OnResult, priceDoller);
    };
    store->Purchase(productId, {.onCompleted = complete, .onFailed = OnPayFail});
}

void IAPMgr::InitPurchase(const std::string& productId, float priceDoller) {
    ShowLoading();
    const std::optional<Product> product = store->FindProduct(productId);
    // A product the store cannot find skips the checkout events only. Purchase still asks the
    // store for it, and the mask stays up until one of the callbacks runs.
    if (!product) return;
    EventAnalyticsMgr::LogEvent("order_init", {{"product_id", productId},
                                               {"product_price", priceDoller},
                                               {"pay_type", product->isoCurrencyCode},
                                               {"pay_amount", product->localizedPrice},
                                               {"is_first", Game::user->PurchaseTimes() == 0}});
    SocialEventsMgr::InitCheckout(productId, product->localizedTitle,
                                  static_cast<float>(product->localizedPrice),
                                  product->isoCurrencyCode);
}

void IAPMgr::CompletePurchase(const StoreOrder& order, const Result& OnResult, float priceDoller) {
    HideLoading();
    const std::string& id = order.product.id;
    // Decides which books the order goes into; an id other than these two counts as a consumable.
    const bool isSub = id == VipId || id == SVipId;
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::Pay, 1);
    Game::user->PurchaseSuccess();
    AnalyticsMgr::LogEvent("pay_success", "id", id);
    if (isSub) {
        BookSubscription(order, priceDoller);
    } else {
        BookConsumable(order, priceDoller);
    }

    // Granted and saved before another frame runs, so that no crash can lose what is paid for.
    OnResult(true);
    Game::user->Save();
    TipMgr::Show(Localization::Get("common_buy_success"));
}

// The reason is not looked at: a cancelled and a failed payment end alike, without a message from
// here, and nothing is booked or granted.
void IAPMgr::OnPayFail(PurchaseService::Failure) {
    HideLoading();
}

/// Made on first use: the features offer their goods from statics of their own.
static std::vector<IAPMgr::Consumable>& Offered() {
    static std::vector<IAPMgr::Consumable> offered;
    return offered;
}

// The constant true gives a static initialiser a value to hold, which lets a feature make this
// call before main. Duplicate product ids are not checked for.
bool IAPMgr::OfferConsumable(Consumable consumable) {
    Offered().push_back(std::move(consumable));
    return true;
}

const std::vector<IAPMgr::Consumable>& IAPMgr::OfferedConsumables() {
    return Offered();
}

int64_t IAPMgr::GetSubscriptionExpiredTime(const std::string& productId) {
    const std::optional<SubscriptionInfo> info = store->FindSubscription(productId);
    if (!info) return 0;
    Log::Info("isSubscribed {} isExpired {} getExpireDate {} getRemainingTime=>{}",
              !info->IsExpired(), info->IsExpired(), info->expireDate, info->remainingSeconds);
    // Turns a remaining time into a moment on the system clock: at 1,000 with 300 seconds left it
    // gives 1,300. With nothing left it gives the present moment, so compare the result with the
    // time instead of testing it for 0.
    return Tools::GetSystemTimeInSeconds() + info->remainingSeconds;
}

std::string IAPMgr::PriceText(const std::string& productId, float priceDoller) {
    // Buttons may ask for a price before Init or while the store is still loading, so both are
    // checked. An empty price text from the store also falls through to the dollar form.
    if (store && store->IsInitializationComplete()) {
        const std::optional<Product> product = store->FindProduct(productId);
        if (product && !product->localizedPriceString.empty()) return product->localizedPriceString;
    }
    return StorePriceText("USD", priceDoller);
}

std::string IAPMgr::UsdText(float priceDoller) {
    return "USD " + GeneralText(priceDoller);
}

std::string IAPMgr::DollarText(float priceDoller) {
    return "$" + GeneralText(priceDoller);
}

void IAPMgr::ShowLoading() {
    TipMgr::ShowLoading();
    Log::Info("ShowLoading");
}

void IAPMgr::HideLoading() {
    TipMgr::HideLoading();
    Log::Info("HideLoading");
}
