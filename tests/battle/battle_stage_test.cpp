/*
 * Checks how rum gathers in the ladder's pile while time passes, and how climbing and the daily
 * count of instant battles behave. The tests boot a game from a saved record, let time run with
 * Play or Away and then read the game's BattleStage.
 */
#include "battle/ladder/battle_stage.h"

#include "base/clock.h"
#include "config/battle_tables.h"
#include "support/game_test.h"

namespace {

struct Ladder : GameTest {
    /// With four cards, the pile holds two hours of rum.
    void BootAt(int stage) {
        UserVo record;
        record.battleStageVo.rumStageId = stage;
        for (int id = 101; id <= 103; ++id) record.ownedCardVos.push_back(CardVo::Make(id, 15, 1));
        record.ownedCardVos.push_back(CardVo::Make(55, 5, 1));
        Boot(record);
    }
};

}  // namespace

TEST_F(Ladder, ThePileFillsUpToItsCapAndNeverShrinks) {
    BootAt(1);
    BattleStage& ladder = *Game::battleStage;
    const double perMinute = ladder.GetProduceRumPerMin();
    ladder.CollectRum();
    Play(60.5);
    EXPECT_NEAR(ladder.GetAccSum(), perMinute, perMinute / 60 + 1);

    const double pile = ladder.GetAccSum();
    ladder.AddOfflineSum(-Clock::kDay);
    EXPECT_EQ(ladder.GetAccSum(), pile);
    // Ten hours would bring 600 minutes of rum, but the pile stops at its two hours, 120 minutes.
    Away(10 * Clock::kHour);
    EXPECT_NEAR(ladder.GetAccSum(), perMinute * 120, 1);
    EXPECT_EQ(ladder.GetOffTimePercent(), 1);

    // Summed before collecting, which moves the pile to the user and leaves it at 0.
    const double total = Game::user->Rum() + ladder.GetAccSum();
    ladder.CollectRum();
    EXPECT_EQ(Game::user->Rum(), total);
    EXPECT_EQ(ladder.GetAccSum(), 0);
}

TEST_F(Ladder, TheTopHasNoFightAndTheInstantBattlesStartAfreshAtMidnight) {
    BootAt(1);
    BattleStage& ladder = *Game::battleStage;
    while (ladder.GetBattleData()) ladder.NextStage();
    const int top = ladder.GetCurId();
    EXPECT_EQ(ladder.NextStage(), top);

    ladder.SetInstantBattleCount(3);
    Away(12 * Clock::kHour);
    Play(0.1);
    EXPECT_EQ(ladder.InstantBattleCount(), 0);
}

TEST_F(Ladder, WithoutCaptainsTheCellarStaysEmptyAndItsBarReadsNothing) {
    UserVo record;
    record.battleStageVo.rumStageId = 1;
    record.battleStageVo.lastCollectTime = Clock::NowSeconds() - Clock::kHour;
    Boot(record);
    ASSERT_TRUE(Game::user->OwnedCardVos().empty());
    BattleStage& ladder = *Game::battleStage;
    // No cards means no production, though an hour has passed since the last collection. A share
    // worked out as 0 / 0 would be NaN and fail this comparison.
    EXPECT_EQ(ladder.GetOffTimePercent(), 0);
    Away(Clock::kHour);
    EXPECT_EQ(ladder.GetAccSum(), 0);
    EXPECT_EQ(ladder.GetOffTimePercent(), 0);
}
