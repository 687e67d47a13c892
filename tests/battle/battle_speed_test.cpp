/*
 * Checks which battle speeds a user may pick, what is stored on the user and what the player runs
 * at. The saved record handed to Boot decides what is unlocked. Choose sets both the player's rate
 * and the stored speed, while Skip touches the rate alone.
 */
#include "battle/playback/battle_speed.h"

#include "base/clock.h"
#include "battle/playback/battle_play_mgr.h"
#include "cards/combination/card_combination.h"
#include "shell/user.h"
#include "support/game_test.h"

namespace {

using BattleSpeeds = GameTest;

TEST_F(BattleSpeeds, TheFasterSpeedsStayLockedUntilEarned) {
    UserVo record;
    record.battleSpeed = BattleSpeed::kVip;
    Boot(record);

    // The record asks for the VIP speed but was given no VIP time. Resumed falls back to normal
    // without rewriting the stored wish, as the later check of kVip shows.
    EXPECT_EQ(BattleSpeed::Resumed(), BattleSpeed::kNormal) << "a lapsed VIP starts at 1";
    for (const int speed : {BattleSpeed::kDouble, BattleSpeed::kVip}) {
        EXPECT_FALSE(BattleSpeed::Choose(speed)) << speed;
        EXPECT_NE(BattleSpeed::LockOf(speed), "") << speed;
    }
    EXPECT_FALSE(BattleSpeed::Skip());
    EXPECT_EQ(std::pair(Game::battlePlayMgr->SpeedRate, Game::user->BattleSpeed()),
              std::pair(1, BattleSpeed::kVip))
        << "nothing changes while locked";

    EXPECT_TRUE(BattleSpeed::Choose(BattleSpeed::kNormal));
    EXPECT_EQ(Game::user->BattleSpeed(), BattleSpeed::kNormal);
}

TEST_F(BattleSpeeds, AnEarnedSpeedIsKeptForTheNextBattle) {
    UserVo record;
    record.battleSpeed = BattleSpeed::kDouble;
    record.cardCombinationVo[CardCombination::BattleSpeedX2Id] = 99;
    // VIP time ends a day after the start, so it is still running here.
    record.vip.vipEndTime = kStartTime + Clock::kDay;
    record.vip.activateWay = ActivateVipWay::UseProp;
    Boot(record);

    EXPECT_EQ(BattleSpeed::Resumed(), BattleSpeed::kDouble);
    EXPECT_TRUE(BattleSpeed::Choose(BattleSpeed::kVip));
    EXPECT_EQ(std::pair(Game::battlePlayMgr->SpeedRate, Game::user->BattleSpeed()),
              std::pair(BattleSpeed::kVip, BattleSpeed::kVip));
    EXPECT_TRUE(BattleSpeed::Skip());
    EXPECT_EQ(Game::battlePlayMgr->SpeedRate, BattlePlayMgr::kSkipSpeed);
    EXPECT_EQ(Game::user->BattleSpeed(), BattleSpeed::kVip) << "a skip is not kept";
}

}  // namespace
