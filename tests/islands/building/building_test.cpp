/*
 * Checks the numbers of a building: level data, batches of coins, managers, upgrade plans and
 * unlock prices. In the small world the first building earns 10 coins a batch at level 1, a batch
 * takes 10 seconds, and a captain doubles the income. Most expected values below follow from these
 * three numbers.
 */
#include "config/island_tables.h"
#include "islands/building/building_utils.h"
#include "islands/midas/midas_mgr.h"
#include "support/small_world.h"

using Buildings = SmallWorld;

// The price is 100 * 2^(level - 1), so 51200 at level 10. Income is 10 * level, tripled at each
// new step: 10 * 10 * 3 = 300 at level 10 and 10 * 30 * 9 = 2700 at level 30. Past 30 it doubles
// with each level, which makes 2700 * 4 at level 32.
TEST_F(Buildings, LevelDataFollowsTheStepsAndTheCurve) {
    const BuildingInfoCfg& info = *BuildingInfoCfgMgr::Instance().GetDataByID(1001);
    const struct {
        int level, stage, stepMin, stepMax;
        double income, price, elevate;
    } cases[] = {
        {1, 3, 1, 10, 10, 100, 2},
        {1, 4, 1, 10, 10 * double(1.2f), 100 * double(1.2f), 2},
        {10, 1, 10, 25, 300, 51200, 3},  // A threshold opens the next step.
        {30, 1, 25, 50, 2700, 100 * std::pow(2, 29), 3},
        {32, 1, 25, 50, 2700 * 4, 100 * std::pow(2, 31), 3},  // Past the end of the curve.
        {50, 1, 25, 50, 2700 * std::pow(2, 19), 100 * std::pow(2, 48), 3},  // The top is as 49.
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        const auto data =
            BuildingUtils::GetBuildingBaseData(info, expected.level, expected.stage).value();
        EXPECT_EQ(data.stepMinLevel, expected.stepMin);
        EXPECT_EQ(data.stepMaxLevel, expected.stepMax);
        // Compared as a ratio, since the values run up to about 1e16. The tolerance is tight
        // enough to tell 1.2f from 1.2, which is why the table widens the float.
        EXPECT_NEAR(data.incomeCoin.ToDouble() / expected.income, 1, 1e-12);
        EXPECT_NEAR(data.expendCoin.ToDouble() / expected.price, 1, 1e-12);
        EXPECT_EQ(data.incomeElevate, expected.elevate);
    }
}

TEST_F(Buildings, WorkedByHandOneBatchWaitsUntilItIsCollected) {
    const auto building = Open(1);
    SetCoins(0);
    building->Tick(9);
    EXPECT_EQ(building->IncomeCoin(), 0);
    building->Tick(1);
    building->Tick(50);
    // The 50 seconds after the first batch add nothing and are not saved up either: after
    // collecting, 9 seconds still yield no coins.
    EXPECT_EQ(building->IncomeCoin(), 10);

    building->CollectCoins(0);
    building->Tick(9);
    EXPECT_EQ(Game::user->Coin(), 10);
    EXPECT_EQ(building->IncomeCoin(), 0);
}

TEST_F(Buildings, AutomaticWorkPaysABacklogOneBatchAFrame) {
    const auto building = OpenAutomatic();
    building->Tick(35);
    EXPECT_EQ(building->IncomeCoin(), 20);
    // 35 seconds hold three batches of 20 and 5 seconds over. The first tick paid one batch, two
    // of these frames pay the others, and the rest find nothing due.
    for (int frame = 0; frame < 5; ++frame) building->Tick(0);
    EXPECT_EQ(building->IncomeCoin(), 60);
    EXPECT_EQ(building->TimeLift(), 5);
}

TEST_F(Buildings, ReappointingAManagerMintsNoCoins) {
    const auto building = Open(1);
    Hire(kCaptain);
    building->Tick(10);
    for (int round = 0; round < 3; ++round) {
        building->AppointManager(kCaptain);
        building->AppointManager(0);
    }
    // The batch of 10 made by hand plus a single 20. Paying 20 in each of the three rounds would
    // give 70.
    EXPECT_EQ(building->IncomeCoin(), 10 + 20);
}

TEST_F(Buildings, FollowsItsManagerUntilTheIslandIsLeft) {
    const auto building = Open(1);
    const auto captain = Hire(kCaptain);
    building->AppointManager(kCaptain);
    EXPECT_EQ(Game::buildingMgr->PerSecondCoins(), 2);
    EXPECT_FALSE(building->IsAutoWork());
    captain->AddLevel(2);
    EXPECT_TRUE(building->IsAutoWork());

    Land(2);
    captain->ResetLevel();
    // The captain has lost the levels, but the building of the island left behind no longer hears
    // of it.
    EXPECT_TRUE(building->IsAutoWork());
}

TEST_F(Buildings, ACardThatIsNotOwnedManagesNothing) {
    const auto building = Open(1);
    building->AppointManager(kCaptain);
    // The id is stored all the same, but the income stays at 10 instead of the 20 a captain would
    // bring.
    EXPECT_EQ(building->GetIncomeCoin(), 10);
    EXPECT_EQ(building->GetManagerId(), kCaptain);
}

TEST_F(Buildings, PlansAnUpgradeAsFarAsTheCoinsAndTheStepReach) {
    const auto building = Open(1);
    const struct {
        double coins;
        bool toMax;
        int levelUp;
        double price, income;
    } cases[] = {
        {99, true, 0, 100, 20},  {1e9, false, 1, 100, 20},   {699, true, 2, 300, 30},
        {700, true, 3, 700, 40}, {1e9, true, 9, 51100, 300},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.coins);
        SetCoins(expected.coins);
        const BuildingUpgrade plan = building->PlanUpgrade(expected.toMax);
        EXPECT_EQ(plan.levelUp, expected.levelUp);
        EXPECT_EQ(plan.expendCoin, expected.price);
        EXPECT_EQ(plan.incomeCoin, expected.income);
    }

    // Asks for far more levels than there are; the level stops at 50.
    building->UpdgradeBuilding(1000);
    SetCoins(1e30);
    EXPECT_EQ(building->Level(), 50);
    EXPECT_EQ(building->PlanUpgrade(false).levelUp, 0);
}

TEST_F(Buildings, TheFirstBuildingStaysWithinTheLandingPurse) {
    Land(4);
    EXPECT_EQ(Game::buildingMgr->GetBuildingByIndex(1)->GetUnlockCost(), 100);
    EXPECT_NEAR(Game::buildingMgr->GetBuildingByIndex(2)->GetUnlockCost().ToDouble(), 180, 1e-4);
}

TEST_F(Buildings, ManagersAreComparedUnderTheSameDoubling) {
    const auto building = OpenAutomatic();
    Game::midasMgr->GetMidas().AddLeftTime();
    EXPECT_EQ(building->GetIncomeCoin(), 40);
    // Without the manager the income is 10, and the doubling still applies: 20 against 40 with the
    // captain.
    EXPECT_EQ(building->GetIncomeCoinWith(nullptr), 20);
}

TEST_F(Buildings, LeafingWrapsRoundTheUnlockedOnes) {
    const auto first = Open(1);
    const auto second = Open(2);
    EXPECT_EQ(Game::buildingMgr->GetPreBuilding(*first), second);
    EXPECT_EQ(Game::buildingMgr->GetNextBuilding(*first), second);
    EXPECT_EQ(Game::buildingMgr->GetNextBuilding(*second), first);
}

TEST_F(Buildings, AManagerIsSuggestedOnlyIfAnIdleCaptainCouldAutomateTheBuilding) {
    Land(3);
    const auto first = Open(1);
    const auto second = Open(2);
    const auto captain = Hire(kCaptain);
    EXPECT_FALSE(Game::buildingMgr->IsCanAppointManager(*second));
    captain->AddLevel(2);
    EXPECT_TRUE(Game::buildingMgr->IsCanAppointManager(*second));
    // The captain has the level but is no longer idle, so the suggestion for the second building
    // goes away.
    first->AppointManager(kCaptain);
    EXPECT_FALSE(Game::buildingMgr->IsCanAppointManager(*second));
}

TEST_F(Buildings, TheCoinSpeedBaseHoldsTheIslandMultipleTwice) {
    Land(9);
    OpenAutomatic();
    // This comes to 60. With the factor 5 taken once it would be 12.
    EXPECT_NEAR(BuildingUtils::CalcCoinSpeedBase().ToDouble(), 2 * 1.2 * 5 * 5, 1e-4);
}
