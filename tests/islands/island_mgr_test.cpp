/*
 * Checks what an absence earns, the bonus on it, when its dialog is due, and how island layouts
 * are read. Away sends the island manager to the background, moves the clock and brings it back,
 * and the return credits the coins. The bonus tests then call RecordBuldingsOfflineReward, which
 * must come before the bonus is paid or bought.
 */
#include "islands/island.h"
#include "islands/offline/offline_reward_mgr.h"
#include "support/small_world.h"

namespace {

class Absence : public SmallWorld {
protected:
    static void Away(int seconds) {
        Game::islandMgr->OnEnterBackground();
        Clock::Advance(seconds);
        Game::islandMgr->OnEnterForeground();
    }
};

}  // namespace

TEST_F(Absence, IsPaidOnceInWholeBatches) {
    const auto building = OpenAutomatic();
    building->Tick(4);
    Away(27);
    // 4 + 27 = 31 seconds make three batches of 20, with 1 second left over.
    EXPECT_EQ(building->IncomeCoin(), 60);
    EXPECT_EQ(building->TimeLift(), 1);

    // A second return with no departure before it must not pay the same absence again.
    Game::islandMgr->OnEnterForeground();
    Land(1);  // As after a crash: built again from the record, with no goodbye.
    EXPECT_EQ(Game::buildingMgr->GetBuildingByIndex(1)->IncomeCoin(), 60);
}

TEST_F(Absence, CountsHalfAnHourForEachCaptainAndNothingBackwards) {
    const auto building = OpenAutomatic();
    Hire(kCaptain + 1);
    // The clock set back earns nothing, and the next absence is counted as usual.
    Away(-500);
    EXPECT_EQ(building->IncomeCoin(), 0);
    Away(5 * Clock::kHour);
    // Two captains allow one hour of the five: 360 batches of 20, or 7200 coins.
    EXPECT_EQ(building->IncomeCoin(), 20 * Clock::kHour / 10);
}

TEST_F(Absence, FillsOneBatchByHand) {
    // Hired for the time allowance, not appointed, so the building is still worked by hand.
    Hire(kCaptain);
    const auto building = Open(1);
    Away(600);
    EXPECT_EQ(building->GetOfflineIncome(), 10);
    Away(600);
    // The batch of the first absence has not been collected, so the second has no room to earn.
    EXPECT_EQ(building->GetOfflineIncome(), 0);
    EXPECT_EQ(building->IncomeCoin(), 10);
}

TEST_F(Absence, ABoughtBonusIsPaidAtOnceAndOnce) {
    const auto building = OpenAutomatic();
    Away(100);
    Game::buildingMgr->RecordBuldingsOfflineReward();
    Away(0);  // An advert takes the screen before the bonus is earned.
    Game::offlineRewardMgr->PayBonus(3);
    // The absence made 10 batches of 20, or 200, and the bonus adds 3 * 200. It comes from the
    // recorded sum, which the empty absence in between does not wipe out.
    EXPECT_EQ(building->IncomeCoin(), 4 * 200);

    Game::islandMgr->OnEnterBackground();
    Game::offlineRewardMgr->PayBonus(3);
    EXPECT_EQ(building->IncomeCoin(), 4 * 200);
}

TEST_F(Absence, TheDiamondBonusIsSoldForTheDiamondsHeldWhenBuying) {
    const auto building = OpenAutomatic();
    Away(100);
    Game::buildingMgr->RecordBuldingsOfflineReward();
    // AdCounter is the diamond balance here, set to one less than the price.
    Game::user->SetAdCounter(OfflineRewardMgr::DiamondExpend - 1);
    EXPECT_FALSE(Game::offlineRewardMgr->BuyDiamondBonus());
    EXPECT_EQ(std::pair(building->IncomeCoin(), Game::user->AdCounter()),
              std::pair(BigDouble(200), OfflineRewardMgr::DiamondExpend - 1));

    Game::user->SetAdCounter(OfflineRewardMgr::DiamondExpend);
    EXPECT_TRUE(Game::offlineRewardMgr->BuyDiamondBonus());
    EXPECT_EQ(std::pair(building->IncomeCoin(), Game::user->AdCounter()),
              std::pair(BigDouble(200 + 200 * OfflineRewardMgr::DiamondMultiple), 0));
}

TEST_F(Absence, DeservesADialogFromTheSeventhIslandAndPastAMinute) {
    // Lands afresh for each case, so that no earlier absence counts towards the next.
    const auto isShownAfter = [](int stage, int seconds) {
        Land(stage);
        OpenAutomatic();
        Away(seconds);
        return Game::offlineRewardMgr->IsCanShowOffline();
    };
    EXPECT_FALSE(isShownAfter(6, 1000));
    EXPECT_FALSE(isShownAfter(7, 60));
    EXPECT_TRUE(isShownAfter(8, 61));
}

TEST(IslandLayouts, LateIslandsShareTwoAndTheHeadingIsNone) {
    IslandMgr islands;
    islands.ParseLayouts(R"(<map><about name="7">skipped</about>
        <data name="50"> 1,2,
0,3 </data><data name="model_0">even</data><data name="model_1">odd</data></map>)");
    // The blanks and the line break inside the element are dropped.
    EXPECT_EQ(islands.GetStageInfo(50), "1,2,0,3");
    EXPECT_EQ(islands.GetStageInfo(51), "odd");
    // An island without a layout of its own takes model_0 or model_1 by whether its number is even
    // or odd; 81 gets neither.
    EXPECT_EQ(islands.GetStageInfo(80), "even");
    EXPECT_EQ(islands.GetStageInfo(81), "");
    EXPECT_EQ(islands.GetStageInfo(7), "");
}
