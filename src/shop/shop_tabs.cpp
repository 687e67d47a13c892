/*
 * Decides from the player's progress whether a shop tab is open. IsOpen settles two special cases
 * first and leaves the rest to the stage from StageThatOpens.
 */
#include "shop/shop_tabs.h"

#include "rewards/recruit/recruit_mgr.h"
#include "shell/game.h"
#include "shell/user.h"
#include "shop/daily/daily_shop_mgr.h"
#include "shop/shop_mgr.h"
#include "shop/vip/vip_mgr.h"

namespace ShopTabs {

using Group = ShopItemGroup;

int StageThatOpens(Group tab) {
    switch (tab) {
        case Group::Recruit2: return Game::recruitMgr->GetUnlockLevelSpecialChest();
        case Group::DailyShop: return Game::dailyShopMgr->GetUnlockLevel();
        case Group::ExchangeCoin: return ShopMgr::exchangeCoinUnlockStage;
        case Group::ShopVip: return VipMgr::VipUnLockStage;
        // A group without a case needs stage 0.
        default: return 0;
    }
}

bool IsOpen(Group tab) {
    const User& user = *Game::user;
    // The daily shop opens by having goods, so its unlock stage is not compared here.
    if (tab == Group::DailyShop) return !Game::dailyShopMgr->GetDailyShops().empty();
    // Whoever has come by a card early must be able to claim its rewards.
    if (tab == Group::ShopVip && (user.IsVip() || user.IsSVip())) return true;
    // Reaching the stage is enough: ExchangeCoin, at 5, is closed at stage 4 and open at 5.
    return user.Stage() >= StageThatOpens(tab);
}

Group TabOf(Group group) {
    switch (group) {
        case Group::BuyDiamond: return Group::DailyShop;
        case Group::ShopSVip: return Group::ShopVip;
        default: return group;
    }
}

}  // namespace ShopTabs
