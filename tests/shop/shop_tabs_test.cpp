/*
 * Boots the game on prepared records to check which shop tabs are open, by the stage reached or by
 * a running card, and which tab a group of goods belongs to.
 */
#include "shop/shop_tabs.h"

#include "base/clock.h"
#include "shop/shop_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "support/game_test.h"

namespace {

using ShopTabsTest = GameTest;
using enum ShopItemGroup;

TEST_F(ShopTabsTest, EachTabOpensWithItsStage) {
    UserVo record;
    record.stage = ShopMgr::exchangeCoinUnlockStage;
    Boot(record);

    EXPECT_TRUE(ShopTabs::IsOpen(Recruit1));
    EXPECT_TRUE(ShopTabs::IsOpen(ExchangeCoin));
    EXPECT_EQ(ShopTabs::StageThatOpens(ShopVip), VipMgr::VipUnLockStage);
    EXPECT_FALSE(ShopTabs::IsOpen(ShopVip));

    Game::user->SetStage(VipMgr::VipUnLockStage);
    EXPECT_TRUE(ShopTabs::IsOpen(ShopVip));
}

TEST_F(ShopTabsTest, AVipCardComeByEarlyOpensItsTab) {
    UserVo record;
    // At this stage the coin tab is still shut, so only the card, with a day left to run, can be
    // what opens the VIP tab.
    record.stage = 1;
    record.sVip.vipEndTime = kStartTime + Clock::kDay;
    record.sVip.activateWay = ActivateVipWay::UseProp;
    Boot(record);

    EXPECT_FALSE(ShopTabs::IsOpen(ExchangeCoin));
    EXPECT_TRUE(ShopTabs::IsOpen(ShopVip));
    const std::pair<ShopItemGroup, ShopItemGroup> tabs[] = {
        {BuyDiamond, DailyShop}, {ShopSVip, ShopVip}, {Recruit2, Recruit2}};
    for (const auto& [group, tab] : tabs) EXPECT_EQ(ShopTabs::TabOf(group), tab);
}

}  // namespace
