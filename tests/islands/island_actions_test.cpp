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

    building->UpdgradeBuilding(building->GetMaxLevel());
    SetCoins(1e30);
    ExpectRefused([&] { return building->BuyUpgrade(building->PlanUpgrade(true)); },
                  "at the top level");
}

}  // namespace
