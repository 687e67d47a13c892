/*
 * Follows rewards from their text form to the place that holds them: parsed from strings or id
 * lists, opened if they are boxes, merged, and applied to the user, the cards or the bag. The box
 * tests add their own rows to the config tables under ids from 9000, so that the odds and totals
 * are known. Where input is faulty, the count of logged errors is checked along with the rewards
 * that remain.
 */
#include "base/log.h"
#include "cards/cards_mgr.h"
#include "config/card_tables.h"
#include "config/reward_tables.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/reward_data.h"
#include "rewards/reward_manager.h"
#include "support/game_test.h"
#include "support/odds.h"

namespace {

using enum PropType;

struct Rewards : GameTest {
    void SetUp() override { Boot(); }

    static double Held(PropType type) { return Game::bagMgr->GetSinglePropByType(type)->Count(); }
};

}  // namespace

TEST(RewardTexts, AreReadOrRefused) {
    // An entry is an id, an amount and perhaps a parameter. A piece with no amount, such as "bad",
    // is dropped, while an amount that is no finite number refuses the whole text.
    EXPECT_EQ(ParseRewards("1001:500;1002:20:3;bad", ';', ':'),
              (RewardList{{PropType::Coin, 500}, {PropType::Diamond, 20, 3}}));
    EXPECT_FALSE(ParseRewards("1002:many", ';', ':'));
    EXPECT_FALSE(ParseRewards("1002:NaN", ';', ':'));
}

TEST_F(Rewards, EachKindReachesItsOwnerAndAnUnknownOneStopsNothing) {
    const BigDouble coins = Game::user->Coin();
    Game::rewardMgr->ApplyReward({{Coin, 50},
                                  {Diamond, 12.9},
                                  {Treasure, 1},
                                  {PropType::Card, 2, 55},
                                  {Coin4Hour, 1.9},
                                  {Rum, 2.5}},
                                 "Test");
    EXPECT_EQ(Log::TakeErrors().size(), 2u);
    // Fractions depend on the kind: 12.9 diamonds arrive as 12 and 1.9 of Coin4Hour as 1, but 2.5
    // rum stays 2.5.
    EXPECT_EQ(Game::user->Coin(), coins + 50);
    EXPECT_EQ(Game::user->AdCounter(), 12);
    EXPECT_EQ(Game::user->Rum(), 2.5);
    EXPECT_EQ(Game::cardsMgr()->GetCardById(55)->Count(), 1);
    EXPECT_EQ(Held(Coin4Hour), 1);
}

TEST_F(Rewards, ABoxDrawsOnceFromEachGroupAmongTheRowsOpenAtTheStage) {
    BoxPropCfgMgr::Instance().Add({.ID = 9000, .groupType = "test", .rewardGroup = {1, 2}});
    auto& rows = BoxPropRewardCfgMgr::Instance();
    rows.Add({.ID = 9001, .type = "test", .group = 1, .weight = 1, .propId = {1002}, .num = {"5"}});
    // This row opens at stage 2. With weight 99 against 1, it would almost surely show up in three
    // draws if the stage were ignored.
    rows.Add({.ID = 9002,
              .type = "test",
              .group = 1,
              .weight = 99,
              .unlockStreet = 2,
              .propId = {1001},
              .num = {"1"}});
    rows.Add({.ID = 9003, .type = "test", .group = 2, .weight = 1, .propId = {1003}, .num = {"7"}});

    // Three boxes with two groups each give six rewards: 3 x 5 diamonds and 3 x 7 rum once merged.
    RewardList opened = Game::rewardMgr->ParseReward({140001}, {"3"}, {9000}, true);
    EXPECT_EQ(opened.size(), 6u);
    EXPECT_EQ(RewardManager::MegerRewards(opened), (RewardList{{Diamond, 15}, {Rum, 21}}));
    EXPECT_EQ(Game::rewardMgr->ParseReward({140001}, {"3"}, {9000}, false),
              (RewardList{{BoxRandomProp, 3, 9000}}));
}

TEST_F(Rewards, ABoxDrawsEachRowAsOftenAsItsWeightAndARowOfWeightZeroNever) {
    BoxPropCfgMgr::Instance().Add({.ID = 9000, .groupType = "test", .rewardGroup = {1}});
    auto& rows = BoxPropRewardCfgMgr::Instance();
    // The rows of weight zero stand first and last, where a draw at either end of the range would
    // hit them. Rum should come up in three draws of four.
    const std::pair<PropType, int> contents[] = {{Diamond, 0}, {Rum, 3}, {Coin, 1}, {Treasure, 0}};
    std::map<PropType, double> weights;
    for (const auto& [type, weight] : contents) {
        // The map grows at the end of each round, so the ids run from 9001 to 9004; a type listed
        // twice would repeat an id.
        rows.Add({.ID = 9001 + int(weights.size()),
                  .type = "test",
                  .group = 1,
                  .weight = weight,
                  .propId = {int(type)},
                  .num = {"1"}});
        weights[type] = weight;
    }
    ExpectOdds([] { return Game::rewardMgr->GetBoxPropRandomReward(9000, 1).at(0).propType; },
               weights, 20'000);
}

TEST_F(Rewards, FaultyEntriesAreSkipped) {
    // There are three parameters for four ids, so the last entry, a box, has none.
    const RewardList parsed = Game::rewardMgr->ParseReward(
        {120001, 120001, 1002, 140001}, {"1", "1", "4", "1"}, {28, 1'000'000'005, -1}, true);
    EXPECT_EQ(parsed, (RewardList{{Diamond, 4}}));
    EXPECT_EQ(Log::TakeErrors().size(), 3u);
}

TEST_F(Rewards, TheBagsDotIsCountedThroughBeingSeenAndSpent) {
    BagMgr& bag = *Game::bagMgr;
    const auto shards = bag.GetSinglePropByType(SCardShard);
    bag.AddBagProp(SCardShard, shards->GetUseParam());
    EXPECT_EQ(bag.RedPointCount(), 1);

    shards->UnpdateRedPointShowCount();
    bag.SetRedPointCount(0);
    bag.AddBagProp(SCardShard, 1);
    EXPECT_EQ(bag.RedPointCount(), 1);
    bag.AddBagProp(SCardShard, -shards->Count());
    EXPECT_EQ(bag.RedPointCount(), 0);
    EXPECT_TRUE(bag.GetAllProps().empty());
    // The prop had left the bag's list, yet adding to it again must give the same object as
    // before.
    EXPECT_EQ(bag.AddBagProp(SCardShard, 1, 7), shards);
}
