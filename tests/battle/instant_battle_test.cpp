/*
 * Runs raids on the ladder in a booted game with a one-card crew, whose level decides between
 * winning and losing. Checks the stage reached, the pay and the price taken from AdCounter.
 * InstantBattle::Run answers an optional, which is empty when the raid is refused.
 */
#include "battle/ladder/instant_battle.h"

#include "battle/battle_data.h"
#include "battle/ladder/battle_stage.h"
#include "config/battle_tables.h"
#include "support/game_test.h"

namespace {

class Raids : public GameTest {
protected:
    void BootAt(int ladderStage, int cardLevel) {
        UserVo record;
        record.stage = 7;
        record.battleStageVo.rumStageId = ladderStage;
        record.ownedCardVos = {CardVo::Make(55, 5, cardLevel)};
        record.battleTeam = {55, 0, 0, 0, 0};
        Boot(record);
    }
};

}  // namespace

TEST_F(Raids, AStrongCrewWinsTenStagesAndIsPaidAtTheRateOffered) {
    BootAt(1, 200);
    // The rate is read before the run, which moves the ladder up ten stages. The pay is 120
    // minutes at that rate plus the rum of the battles won.
    const double rate = Game::battleStage->GetProduceRumPerMin();
    const double rum = Game::user->Rum();
    const InstantBattleResult run = InstantBattle::Run().value();
    EXPECT_EQ(Game::battleStage->GetCurId(), 11);
    EXPECT_EQ(run.successStage.size(), 10u);
    EXPECT_TRUE(run.failStage.empty());
    EXPECT_DOUBLE_EQ(Game::user->Rum(), rum + 120 * rate + run.battleRum.ToDouble());
    EXPECT_GT(run.normalTicketCount.ToDouble(), 0);
}

TEST_F(Raids, ALostRaidStillCountsAndThePriceRises) {
    BootAt(200, 1);
    Game::user->SetAdCounter(79);
    // The first raid costs nothing and the next two 20 each: 79, 59, 39. The fourth is refused and
    // takes nothing, so its price must be above 39.
    for (const int left : {79, 59, 39}) {
        EXPECT_EQ(InstantBattle::Run().value().failStage.size(), 1u);
        EXPECT_EQ(Game::user->AdCounter(), left);
    }
    EXPECT_FALSE(InstantBattle::Run());
    EXPECT_EQ(Game::user->AdCounter(), 39);
    EXPECT_EQ(Game::battleStage->GetCurId(), 200);
    Game::battleStage->SetInstantBattleCount(20);
    EXPECT_EQ(InstantBattle::Price(), 200);
}

TEST_F(Raids, TheTopOfTheLadderEndsTheRun) {
    BootAt(1, 1);
    int top = 1;
    while (BattleStagesCfgMgr::Instance().GetDataByID(top + 1)) ++top;
    while (Game::battleStage->GetCurId() < top) Game::battleStage->NextStage();
    const InstantBattleResult run = InstantBattle::Run().value();
    EXPECT_TRUE(run.successStage.empty() && run.failStage.empty());
    EXPECT_FALSE(Game::battleStage->FightNextStage());
}

TEST_F(Raids, AnUnseenWinPaysItsStageOnce) {
    BootAt(1, 200);
    // Worked out before the fight, since a win moves GetBattleData on to stage 2.
    const double expected =
        Game::user->Rum() +
        Game::battleStage->GetBattleData()->GetRewardCount(PropType::Rum).ToDouble();
    EXPECT_TRUE(Game::battleStage->FightNextStage());
    EXPECT_EQ(Game::battleStage->GetCurId(), 2);
    EXPECT_EQ(Game::user->Rum(), expected);
}
