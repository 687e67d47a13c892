/*
 * Checks cards and the free trial on a virtual clock: how their time adds up, when the reward can
 * be claimed, and which cards survive a boot.
 */
#include "base/clock.h"
#include "shop/vip/free_trial_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "support/game_test.h"

namespace {

using VipCards = GameTest;

TEST_F(VipCards, FromTheBagAddUpButLeaveATrialAlone) {
    Boot();
    VipMgr& cards = *Game::vipMgr;
    EXPECT_TRUE(cards.UseCards(VipType::SVip, 2));
    EXPECT_TRUE(cards.UseCards(VipType::SVip, 1));
    // Three cards make nine days, so each adds three.
    EXPECT_EQ(cards.GetSVip().CountDown(), 9 * Clock::kDay);

    Game::freeTrialMgr->FreeTrial();
    EXPECT_FALSE(cards.UseCards(VipType::Vip, 1));
    EXPECT_EQ(cards.GetVip().CountDown(), Clock::kDay - 1);
}

TEST_F(VipCards, PayOnceADayAndAnnounceTheirEndOnce) {
    Boot();
    Vip& vip = Game::vipMgr->GetVip();
    EXPECT_FALSE(vip.ClaimReward());
    Game::freeTrialMgr->FreeTrial();
    int ends = 0, news = 0;
    vip.On(Vip::Event::VipStatusChange, Owner::Process(), [&] { ++ends; });
    EXPECT_TRUE(vip.ClaimReward());
    EXPECT_FALSE(vip.ClaimReward());

    Game::vipMgr->On(VipMgr::Event::ClaimableChange, Owner::Process(), [&] { ++news; });
    // From noon, 13 hours lead to one in the morning, a new day for claims with the trial still
    // running.
    Away(13 * Clock::kHour);
    Play(3);
    EXPECT_EQ(news, 1);
    EXPECT_TRUE(vip.ClaimReward());

    // With these 12 hours, 25 have passed, one more than the trial lasts.
    Away(12 * Clock::kHour);
    Play(3);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Game::freeTrialMgr->IsCanShowVipEntry());
    EXPECT_FALSE(Game::freeTrialMgr->IsCanFreeTrial());
}

TEST_F(VipCards, ASubscriptionThatTheStoreDoesNotKnowEnds) {
    UserVo record;
    // Both cards end at the same time, so only the way each was activated can tell them apart.
    record.vip.vipEndTime = record.sVip.vipEndTime = kStartTime + Clock::kDay;
    record.vip.activateWay = ActivateVipWay::Rrecharge;
    record.sVip.activateWay = ActivateVipWay::UseProp;
    Boot(record);
    EXPECT_FALSE(Game::user->IsVip());
    EXPECT_TRUE(Game::user->IsSVip());
}

}  // namespace
