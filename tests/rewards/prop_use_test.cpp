/*
 * Uses props from the bag through PropUse and checks both sides of each exchange: what the player
 * gains and how many props remain. Each test starts on stage 7 and puts its props into the bag
 * with Hold. Requests beyond the stock are cut down to it, and a use that can give nothing returns
 * a refusal text.
 */
#include "rewards/bag/prop_use.h"

#include "battle/ladder/battle_stage.h"
#include "cards/cards_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "support/game_test.h"

namespace {

struct UsingProps : GameTest {
    void SetUp() override {
        UserVo record;
        record.stage = 7;
        Boot(record);
    }

    // Returns the bag's own entry, so a count read after a use shows what was spent.
    static BagProp& Hold(PropType type, int count) {
        return *Game::bagMgr->AddBagProp(type, count);
    }
};

}  // namespace

TEST_F(UsingProps, HoursOfRumPayAtTodaysRateAndNoMoreThanAreHeld) {
    BagProp& jugs = Hold(PropType::Rum2Hour, 3);
    // One jug is worth two hours, that is 120 minutes of the current production.
    const double perJug = 120 * Game::battleStage->GetProduceRumPerMin();
    const double before = Game::user->Rum();
    ASSERT_GT(perJug, 0);

    PropUse::Use(jugs, 2);
    EXPECT_NEAR(Game::user->Rum() - before, 2 * perJug, 0.01);
    // One jug is left of the three, so asking for five pays for one and the total comes to three.
    PropUse::Use(jugs, 5);
    EXPECT_NEAR(Game::user->Rum() - before, 3 * perJug, 0.01);
    EXPECT_EQ(jugs.Count(), 0);
    EXPECT_NE(PropUse::Use(jugs, 1).refusal, "");
}

TEST_F(UsingProps, ShardsDrawOnlyCaptainsOfTheirKind) {
    const std::tuple<PropType, Quality, Contry, ManagerType> kinds[] = {
        {PropType::SpainCardShardA, Quality::A, Contry::Spain, ManagerType::None},
        {PropType::UKCardShard, Quality::S, Contry::UK, ManagerType::None},
        {PropType::MilitaryCardShard, Quality::S, Contry::None, ManagerType::Military}};
    for (const auto& [type, quality, contry, manager] : kinds) {
        BagProp& shards = Hold(type, 1);
        // Enough for eight captains and one shard over. With 10 shards to a captain that is 81,
        // and exactly 1 must remain.
        shards.SetCount(8 * shards.GetUseParam() + 1);
        const RewardList gains = PropUse::Use(shards, 8).gains;
        EXPECT_EQ(gains.size(), 8);
        EXPECT_EQ(shards.Count(), 1);
        for (const RewardData& gain : gains) {
            const auto card = Game::cardsMgr()->GetCardById(gain.param);
            EXPECT_TRUE(card->IsUnlocked() && card->Matches(quality, contry, manager));
        }
    }
}

TEST_F(UsingProps, ShardsThatFitNoCaptainAreKept) {
    BagProp& shards = Hold(PropType::SCardShardOwned, 100);
    EXPECT_NE(PropUse::Use(shards, 1).refusal, "");
    EXPECT_EQ(shards.Count(), 100);
}

TEST_F(UsingProps, SelectBoxesCannotBeOverdrawn) {
    BagProp& boxes = Hold(PropType::SSCardShardSelectBox, 3);
    // The numbers say how many boxes go to each choice. 0 + 2 + 2 asks for four of the three boxes
    // held, so the last choice is cut from 2 to 1.
    EXPECT_EQ(PropUse::OpenSelectBoxes(boxes, {0, 2, 2}).gains,
              (RewardList{{PropType::SSCardShard, 2.0, 102}, {PropType::SSCardShard, 1.0, 103}}));
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(Game::bagMgr->GetMultiplePropByTypeParam(PropType::SSCardShard, 102)->Count(), 2);
}

TEST_F(UsingProps, VipCardsStartTheirOwnLineAndAreSpent) {
    BagProp& cards = Hold(PropType::SVip, 3);
    EXPECT_EQ(PropUse::Use(cards, 2).refusal, "");
    EXPECT_EQ(cards.Count(), 1);
    EXPECT_TRUE(Game::vipMgr->GetSVip().IsActive());
    EXPECT_FALSE(Game::vipMgr->GetVip().IsActive());
}
