#include "base/clock.h"
#include "drive/gallery.h"
#include "drive/player.h"
#include "shell/game.h"
#include "shop/packs/pack_login_mgr.h"
#include "shop/packs/ui/pack_tabs.h"

// A tab's page shows with the shop's bar around it, as the player sees it.
GALLERY_PAGE(PackBottomPage) {
    Player::Tap("giftGo");
}
GALLERY_PAGE(VipPage) {
    Player::Tap("giftGo");
    Player::Tap("packTab1");
}
GALLERY_PAGE(PackNewPlayerPage) {
    Player::Tap("giftGo");
}
GALLERY_PAGE(PackNewPlayerBuyDialog) {
    Player::Tap("giftGo");
    Player::Tap("packCell#3");
}
GALLERY_PAGE(FirstPurchaseDialog) {
    UIPage::ShowPage("FirstPurchaseDialog");
}

// A voucher that has not been presented yet, from a window that has just closed.
MID_GAME(Voucher) {
    record.packDiamondVoucherVo.id = "183";
    record.packDiamondVoucherVo.endTime = Clock::NowSeconds() + Clock::kDay;
    record.packDiamondVoucherVo.voucherEndTime = Clock::NowSeconds() + Clock::kDay;
}
GALLERY_PAGE(PackDiamondVoucherDialog) {
    Player::Tap("packDiamondEntry");
}
GALLERY_PAGE(PackDiamondPage) {
    Player::Tap("packDiamondEntry");
    Player::Tap("claimBtn");
    Player::Wait(1);
}

GALLERY_PAGE(PackPeriodPage) {
    PackTabs::Open(PackFuncType::PackPeriod);
}
GALLERY_PAGE(PackPeriodBuyDialog) {
    PackTabs::Open(PackFuncType::PackPeriod);
    Player::Tap("periodCell2");
}

GALLERY_PAGE(PackLimitTimePage) {
    PackTabs::Open(PackFuncType::PackLimitTime);
}
GALLERY_PAGE(PackLimitTimeBuyDialog) {
    PackTabs::Open(PackFuncType::PackLimitTime);
    Player::Tap("OnInfoClicked#2");
}

GALLERY_PAGE(PackLoginPage) {
    PackTabs::Open(PackFuncType::PackLogin);
}
// A bought login pack outlives its window, and its home entry shows the pack's title in place of
// the time.
GALLERY_SCENE(PackLoginEntry_Closed) {
    Game::packLoginMgr->BuySuccessed();
    Player::Away(double(Game::packLoginMgr->GetCoundown() + Clock::kHour));
    Player::Wait(1.5);
    if (UIPage::IsOpen("OfflineRewardDialog")) UIPage::ClosePage("OfflineRewardDialog");
    Player::Wait(1);
}
GALLERY_PAGE(PackDiyPage) {
    PackTabs::Open(PackFuncType::PackDiy);
}
GALLERY_PAGE(PackDiyChooseDialog) {
    PackTabs::Open(PackFuncType::PackDiy);
    Player::Tap("diyCell3/slotArea#2");
}
GALLERY_PAGE(PackGrowUpPage) {
    PackTabs::Open(PackFuncType::CardGrowUp);
}
GALLERY_PAGE(PackGrowUpChooseCardDialog) {
    PackTabs::Open(PackFuncType::CardGrowUp);
    Player::Tap("btnChoose");
}
