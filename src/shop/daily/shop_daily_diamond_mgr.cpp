/*
 * Keeps the day's purchase counts of the diamond packs in the save record, keyed by each pack's
 * PurchaseKeyTag. Init binds the record and must precede the other calls; after that the
 * one-second tick clears the counts once the reset time has passed.
 */
#include "shop/daily/shop_daily_diamond_mgr.h"

#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/daily/shop_daily_diamond_vo.h"
#include "shop/purchase/iap_mgr.h"

// The dialog takes packs by position, 0 and 1, so order and number matter here.
const std::vector<PurchaseDiamond> ShopDailyDiamondMgr::purchaseDailyDiamond{
    {.productId = IAPMgr::Diamond2,
     .price = 4.99f,
     .rewardDiamond = 100,
     .nameKey = "PurchaseDiamondItem_Daily1",
     .iconIdex = 1,
     .bgQulity = 1,
     .rewardExtraDiamond = 200,
     .PurchaseKeyTag = "PurchaseDiamondItem_Daily1",
     .PurchaseLimitCount = 1,
     .isRaisedByVoucher = false},
    {.productId = IAPMgr::Diamond6,
     .price = 99.99f,
     .rewardDiamond = 2000,
     .nameKey = "PurchaseDiamondItem_Daily2",
     .iconIdex = 5,
     .bgQulity = 2,
     .rewardExtraDiamond = 2000,
     .PurchaseKeyTag = "PurchaseDiamondItem_Daily2",
     .isRaisedByVoucher = false},
};

void ShopDailyDiamondMgr::Init() {
    dataVo = &Game::user->ShopDailyDiamondVo();
    CheckClear();
}

void ShopDailyDiamondMgr::CheckClear() {
    // A reset time equal to now still holds; clearing starts a second later.
    if (dataVo->resetTime >= Tools::GetSystemTimeInSeconds()) return;
    dataVo->record.Clear();
    dataVo->resetTime = Tools::GetDailyResetTimeInSeconds();
    Emit(Event::RefreshRecord);
}

int ShopDailyDiamondMgr::GetDailyDiamondBuyCount(const std::string& keyTag) const {
    return dataVo->record.Get(keyTag);
}

void ShopDailyDiamondMgr::BuyDailyDiamondFinished(const std::string& keyTag) {
    ++dataVo->record[keyTag];
}
