/*
 * Opens the shop, its tabs and the dialogs around it, one state per gallery page. Pages that need
 * a special state set it through a manager or the clock first and open the screen afterwards, so
 * that the screen is built from the changed state. The sign-in record marks today as claimed, and
 * the claimable page gets past that by moving the clock.
 */
#include "base/clock.h"
#include "drive/gallery.h"
#include "drive/player.h"
#include "shell/game.h"
#include "shell/user.h"
#include "shop/daily/daily_shop_mgr.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "shop/ui/buy_prop_dialog.h"
#include "shop/vip/free_trial_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "shop/voucher/pack_diamond_mgr.h"

namespace {

void OpenShopTab(const char* tab) {
    Player::Tap("shopGo");
    Player::Tap(tab);
}

}  // namespace

// Today's gift has been claimed, so that the calendar does not open by itself.
MID_GAME(SignIn) {
    record.signInVo.curId = SignInMgr::defaultSignInId;
    record.signInVo.day = 10;
    record.signInVo.lastSignInTime = Clock::NowSeconds();
}

// Both wait for the chains to fall from the chests that are seen for the first time.
GALLERY_PAGE(ShopPage) {
    Player::Tap("shopGo");
    Player::Wait(2);
}
GALLERY_PAGE(ShopPage_Special) {
    OpenShopTab("specialTab");
    Player::Wait(2);
}
GALLERY_PAGE(ShopPage_Daily) {
    // The purchase comes before the tab opens, so the tab is first drawn with it made.
    Game::dailyShopMgr->GetDailyShops().at(1)->Buy();
    OpenShopTab("dailyTab");
}
GALLERY_PAGE(ShopPage_Exchange) {
    OpenShopTab("exchangeTab");
}
GALLERY_PAGE(ShopPage_Vip) {
    Game::vipMgr->UseCards(VipType::Vip, 2);
    OpenShopTab("vipTab");
}
GALLERY_PAGE(BuyDailyShopItemDialog) {
    OpenShopTab("dailyTab");
    Player::Tap("offerBtn#5");
}
GALLERY_PAGE(ExchangeCoinDialog) {
    OpenShopTab("exchangeTab");
    Player::Tap("exchangeBtn#2");
}
GALLERY_PAGE(BuyPropDialog) {
    BuyPropDialog::ShowBuyPropDialog({PropType::Card, 1.0, 41}, BuyPropType::Rum, 25'000, {});
}
GALLERY_PAGE(BuyDiamondPropDialog_Voucher) {
    while (!Game::packDiamondMgr->IsCanShowVoucherEntry()) Clock::Advance(Clock::kDay);
    Game::packDiamondMgr->ClaimVoucher();
    Gallery::Open("BuyDiamondPropDialog");
}
GALLERY_PAGE(TestStorePage) {
    Gallery::Open("BuyVipCardDialog");
    Player::Tap("buyBtn");
}
GALLERY_PAGE(FreeTrialDialog) {
    Game::freeTrialMgr->FreeTrial();
    Player::Tap("freeTrialEntry");
}
GALLERY_PAGE(SignInDialog_Claimable) {
    // The record was signed in at the present time, so a new gift falls due two days later, once
    // CalcSignIn has run.
    Clock::Advance(2 * Clock::kDay);
    Game::signInMgr->CalcSignIn();
    Gallery::Open("SignInDialog");
}
