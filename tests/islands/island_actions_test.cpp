/*
 * Checks purchases on an island: each takes its whole price once, or is refused. The first tests
 * call a building directly in the small world. The last hands its steps to ExpectEachKept as
 * functions: a starting record, an arranged absence, the purchase, and what must remain of it.
 */
#include "cards/card_vo.h"
#include "islands/island.h"
#include "islands/offline/offline_reward_mgr.h"
#include "support/checked_actions.h"
#include "support/small_world.h"

namespace {

using IslandActions = SmallWorld;

TEST_F(IslandActions, ABuildingIsBoughtOnceForItsWholePrice) {
    const auto building = Game::buildingMgr->GetBuildingByIndex(2);
    ASSERT_TRUE(building->IsLocked());
    const BigDouble price = building->GetUnlockCost();
    SetCoins(price - 1);
    ExpectRefused([&] { return building->Buy(); }, "a coin short");
    SetCoins(price);
    EXPECT_TRUE(building->Buy());
    EXPECT_EQ(Game::user->Coin(), 0);
    EXPECT_FALSE(building->IsLocked());
    // The coins are enough again, so the refusal can only come from the building being bought
    // already.
    SetCoins(price);
    ExpectRefused([&] { return building->Buy(); }, "bought already");
}

TEST_F(IslandActions, AnUpgradeIsBoughtForItsWholePriceAndNoneAtTheTopLevel) {
    const auto building = Open(1);
    const BuildingUpgrade oneLevel{.levelUp = 1, .expendCoin = 100};
    SetCoins(99);
    ExpectRefused([&] { return building->BuyUpgrade(oneLevel); }, "a coin short");
    SetCoins(100);
    EXPECT_TRUE(building->BuyUpgrade(oneLevel));
    EXPECT_EQ(building->Level(), 2);
    EXPECT_EQ(Game::user->Coin(), 0);

    // Adding the full number of levels to level 2 overshoots and ends at the top. The coins set
    // next rule out a refusal for lack of money.
    building->UpdgradeBuilding(building->GetMaxLevel());
    SetCoins(1e30);
    ExpectRefused([&] { return building->BuyUpgrade(building->PlanUpgrade(true)); },
                  "at the top level");
}

}  // namespace

namespace {

/// A wharf on the island that opens the absence's bonus, worked by a captain while the player is
/// away for longer than an absence pays, and the bonus on it for diamonds.
struct AbsenceActions : CheckedActions {
    static constexpr int kCaptain = 55;
    // The diamonds are exactly the price of the bonus, so a purchase that is kept leaves 0.
    static void AtTheBonusIsland(UserVo& record) {
        record.stage = OfflineRewardMgr::UnLockStage;
        record.diamond = OfflineRewardMgr::DiamondExpend;
        record.ownedCardVos = {CardVo::Make(kCaptain, 5, 10)};
    }
    // Looked up anew on each call, so that it gives the building of the present island even after
    // the world has been built again.
    static Building& Wharf() { return *Game::buildingMgr->Buildings().front(); }
    // The wharf must be bought and worked before the absence starts, or there would be no
    // automatic income to multiply. The ASSERT macros return from the function, which is why it is
    // void.
    static void AWhileAway() {
        ASSERT_TRUE(Wharf().Buy());
        ASSERT_TRUE(
            Game::buildingMgr->PutToWork(*Game::cardsMgr()->GetCardById(kCaptain), Wharf()));
        ASSERT_TRUE(Wharf().IsAutoWork());
        // A day must exceed the longest absence paid, so that the income is capped at a length
        // AbsencesPaid can work out.
        ASSERT_GT(Clock::kDay, Game::islandMgr->GetIsland()->GetOfflineMaxTime());
        Away(Clock::kDay);
        Game::buildingMgr->RecordBuldingsOfflineReward();  // as the dialog does on opening
    }
    /// What the wharf's coins waiting are, in absences paid.
    static double AbsencesPaid() {
        // Only whole batches count. With 100 seconds paid and an interval of 30, that is 3
        // batches, and coins worth 3 batches give a result of 1.
        const double batches = std::floor(
            double(Game::islandMgr->GetIsland()->GetOfflineMaxTime()) / double(Wharf().Interval()));
        return (Wharf().IncomeCoin() / (Wharf().GetIncomeCoin() * batches)).ToDouble();
    }
};

}  // namespace

TEST_F(AbsenceActions, TheDiamondBonusIsKeptThroughAKillStraightAfterItsPurchase) {
    ExpectEachKept({
        {.what = "the absence's bonus for diamonds",
         .record = AtTheBonusIsland,
         .arrange = AWhileAway,
         .act = [] { return Game::offlineRewardMgr->BuyDiamondBonus(); },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::user->Data().diamond, 0);
                 // 1 for the absence itself, and the multiple for the bonus on top.
                 EXPECT_NEAR(AbsencesPaid(), 1 + OfflineRewardMgr::DiamondMultiple, 0.01);
             }},
    });
}
