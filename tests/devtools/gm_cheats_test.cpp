/*
 * Runs the testers' cheats against a booted game at stage 5 and reads the results from the bag,
 * the user record, the cards and the islands. Grants must add to what is there. A stage jump
 * returns an empty text when it is accepted and a message when it is not, and it completes only
 * while the game plays on, so the tests play some seconds before they look.
 */
#include "devtools/gm_cheats.h"

#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "cards/global.h"
#include "config/battle_tables.h"
#include "config/equip_tables.h"
#include "config/island_tables.h"
#include "modes/island_battle/battle_island.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop_vo.h"
#include "rewards/reward_manager.h"
#include "support/game_test.h"

namespace {

struct GmCheat : GameTest {
    void SetUp() override {
        UserVo record;
        record.stage = 5;
        Boot(record);
    }

    // Props that exist once per card or kind need their parameter as well; 0 stands for a type
    // that has a single prop.
    static double Count(PropType type, int param = 0) {
        BagMgr& bag = *Game::bagMgr;
        return param ? bag.GetMultiplePropByTypeParam(type, param)->Count()
                     : bag.GetSinglePropByType(type)->Count();
    }
};

TEST_F(GmCheat, TheBagOfPropsGivesTheTestersHandful) {
    GmCheats::AddAllPropTypes();
    using enum PropType;
    const struct {
        PropType type;
        int param;
        double count;
    } cases[] = {{StipulateRecruitTicket, 0, 20},
                 {NormalRecruitTicket, 0, 11},
                 {UniversalCardShard, 0, 301},
                 {UKCardShard, 0, 301},
                 {MilitaryCardShard, 0, 301},
                 {UKCardShardA, 0, 301},
                 {SCardShardOwned, 0, 300},
                 {SCardShard, 0, 1},
                 {CardShard, 23, 111},
                 {CardShard, 24, 111},
                 {SSCardShard, 101, 500},
                 {Rum24Hour, 0, 10000},
                 {Coin1Hour, 0, 10000},
                 {FakeId, 0, 100}};
    for (const auto& c : cases) EXPECT_EQ(Count(c.type, c.param), c.count) << int(c.type);
}

TEST_F(GmCheat, RepeatedGrantsAddUp) {
    GmCheats::AddIslandCoin();
    GmCheats::AddDiamon();
    GmCheats::AddDiamon();
    EXPECT_EQ(Count(PropType::IsLandCoin), 100000);
    EXPECT_EQ(Game::user->AdCounter(), 20000);

    GmCheats::AddAllEquips();
    GmCheats::AddAllEquips();
    // Equipment does not pile up in one entry: every piece has its own, so two grants leave two
    // entries for each row of the table.
    const auto& pieces = Game::user->Data().bagPropVos;
    EXPECT_EQ(std::ranges::count_if(
                  pieces, [](const auto& piece) { return piece->type == PropType::Equip; }),
              2 * EquipCfgMgr::Instance().Dict().size());

    GmCheats::AddAllTreatrue();
    GmCheats::AddAllTreatrue();
    EXPECT_EQ(Game::battleIsland->OwnedTeasures().size(),
              2 * IsLandTreasureCfgMgr::Instance().Dict().size());
}

TEST_F(GmCheat, UnlockingAllAtTheTopLevelLeavesEveryCardAtItsCap) {
    GmCheats::UnlockAllCard(true);
    CardsMgr& cards = *Game::cardsMgr();
    // The size is compared first, because the loop alone would also pass if few cards or none had
    // been unlocked.
    EXPECT_EQ(cards.OwnedCards().size(), Global::GetAllCardIds().size());
    for (const auto& card : cards.OwnedCards())
        EXPECT_EQ(card->GetLevel(true), card->GetMaxLevel()) << card->GetId();
}

TEST_F(GmCheat, AJumpThatCannotLandChangesNothing) {
    const std::string before = Game::user->Data().ToText();
    // "12x" must be refused as a whole, not read as the 12 that the next test jumps to.
    for (const char* typed : {"0", "1", "-3", "81", "999", "abc", "", "12x"}) {
        EXPECT_NE(GmCheats::JumpToStage(typed), "") << typed;
        // A jump begun in spite of the message would arrive within this time and show in the
        // stage.
        Play(2);
        EXPECT_EQ(Game::user->Stage(), 5) << typed;
    }
    EXPECT_EQ(Game::user->islandVos().Keys(), std::vector<int>{5});
    EXPECT_EQ(Game::user->Data().bagPropVos.size(), UserVo::FromText(before)->bagPropVos.size());
}

TEST_F(GmCheat, AJumpArrivesBehindTheIslandBeforeItsReward) {
    // The jump to 12 lands at the end of island 11, so it is that island's reward which is paid on
    // the way.
    const RewardList farewell =
        Game::rewardMgr->ParseReward(IslandCfgMgr::Instance().GetDataByID(11)->rewardId, false);
    // Only the first reward is compared below, so there must be no other.
    ASSERT_EQ(farewell.size(), 1u);
    const PropType paid = farewell[0].propType;
    const double before = Count(paid);
    EXPECT_EQ(GmCheats::JumpToStage("12"), "");
    Play(5);
    EXPECT_EQ(Game::user->Stage(), 12);
    EXPECT_EQ(Count(paid), before + farewell[0].propNum);
    // The island left behind keeps no record, to greet a later visit with its old buildings.
    EXPECT_EQ(Game::user->islandVos().Keys(), std::vector<int>{12});
}

}  // namespace
