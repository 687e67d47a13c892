/*
 * Puts a captain to work in a building and checks that the building's income follows the captain's
 * talents, both when they are gained and when a swap takes them away.
 */
#include "cards/cards_mgr.h"
#include "cards/talent/card_talent_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "support/game_test.h"

using CardAtWork = GameTest;

TEST_F(CardAtWork, ItsBuildingFollowsItsTalentsAlsoAfterASwap) {
    UserVo record;
    record.ownedCardVos = {CardVo::Make(55, 5, 1), CardVo::Make(47, 5, 1)};
    Boot(record);
    const auto manager = Game::cardsMgr()->GetCardById(55);
    const auto wharf = Game::buildingMgr->Buildings().front();
    ASSERT_TRUE(wharf->Buy());
    ASSERT_TRUE(Game::buildingMgr->PutToWork(*manager, *wharf));
    // Measured with the captain already at work, so his own share cancels out and gain() shows the
    // talents alone.
    const BigDouble plain = wharf->GetIncomeCoin();
    const auto gain = [&] { return (wharf->GetIncomeCoin() / plain).ToDouble(); };
    const auto addProfit = [&](double share) {
        CardTalentMgr& talents = *manager->GetTalentMgr();
        talents.AddNewCardTalentData(CardTalentVo{.id = "T_Profit", .baseValue = share});
        talents.SetCardTalentGroupData(0, 0, talents.GetCardTalentDatas(), true);
    };

    addProfit(1);
    EXPECT_NEAR(gain(), 2, 0.05);
    manager->SwapCard(*Game::cardsMgr()->GetCardById(47));
    EXPECT_NEAR(gain(), 1, 0.05);
    // The share of 1 left with the swap, so this gives 1 + 2 = 3 and not 4.
    addProfit(2);
    EXPECT_NEAR(gain(), 3, 0.05);
}
