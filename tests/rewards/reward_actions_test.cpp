#include "base/clock.h"
#include "config/recruit_tables.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/recruit_myth_mgr.h"
#include "shell/game.h"
#include "shell/user.h"
#include "support/checked_actions.h"

namespace {

struct DrawActions : CheckedActions {
    void BootWith(int stage, int diamonds) {
        UserVo record;
        record.stage = stage;
        record.diamond = diamonds;
        Boot(record);
    }
};

TEST_F(DrawActions, MythDrawsAreSoldForTheirPriceAndNotADiamondLess) {
    BootWith(RecruitMythMgr::UnLockStage, RecruitMythMgr::PriceOf(10) - 1);
    RecruitMythMgr& myth = *Game::recruitMythMgr;
    ExpectRefused([&] { return !myth.BuyDraws(10).empty(); }, "a diamond short of ten");
    Game::user->AddDiamond(1, "test");
    EXPECT_EQ(myth.BuyDraws(10).size(), 10u);
    EXPECT_EQ(Game::user->Data().diamond, 0);

    Game::user->AddDiamond(RecruitMythMgr::PriceOf(1), "test");
    ExpectAllowedTimes(1, [&] { return !myth.BuyDraws(1).empty(); });
}

TEST_F(DrawActions, FreeDrawsComeOneAWaitApartUpToTheDaysLast) {
    BootWith(RecruitMgr::FreeRecruitUnlockStage + 1, 0);
    Recruit& free = *Game::recruitMgr->GetRecruitByType(RecruitType::Free);
    const int wait = free.GetDataCfg().freeInterval;
    ASSERT_TRUE(free.DrawForFree());
    Clock::Advance(wait - 1);
    ExpectRefused([&] { return free.DrawForFree(); }, "a second before the wait is over");
    for (int draw = 2; draw <= RecruitMgr::FreeRecruitPreDayCount; ++draw) {
        Clock::Advance(1);
        EXPECT_TRUE(free.DrawForFree()) << "draw " << draw << " of the day";
        Clock::Advance(wait - 1);
    }
    Clock::Advance(1);
    ExpectRefused([&] { return free.DrawForFree(); }, "one beyond the day's");
}

}  // namespace
