/*
 * Follows a card's talents from the roll to their effect. Talents are added to the card and put
 * into numbered groups, and the group in use decides battle power, crit rate and building output.
 * The later tests cover the odds of a roll, the prices of coins and bag places, and which talents
 * can be thrown away.
 */
#include "card_fixture.h"
#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/talent_coins.h"
#include "islands/building/building_type.h"
#include "support/odds.h"

class TalentTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        card = Own(kUkMilitary);
        talents = card->GetTalentMgr();
    }

    // The group receives the objects the card holds, not new ones made from the rolls. Each is
    // taken from the end of the list right after it is added, so this relies on new talents being
    // appended.
    void Fill(int group, std::initializer_list<CardTalentVo> rolls) {
        TalentList chosen;
        for (const CardTalentVo& roll : rolls) {
            talents->AddNewCardTalentData(roll);
            chosen.push_back(talents->GetCardTalentDatas().back());
        }
        talents->SetCardTalentGroupData(group, 0, chosen, true);
    }

    std::shared_ptr<Card> card;
    std::shared_ptr<CardTalentMgr> talents;
};

TEST_F(TalentTest, EachKindOfBattleUsesItsOwnGroup) {
    card->AddStar(1);
    Fill(3, {Talent("T_Power", 100), Talent("T_Power", 50)});
    Fill(5, {Talent("T_Crit", 0.25), Talent("T_Crit", 0.25)});
    talents->ChangeBattleSetupIndex(5, BattleFunctionType::PvpBattle, false);

    // Group 5 was chosen with false as the last argument, so true still yields group 3. Its
    // multiples are summed before they meet the summed values: 2.75 * 150 = 412.5.
    talents->ResetCardTalentAttribute(BattleFunctionType::PvpBattle, true);
    EXPECT_EQ(talents->GetTalentAttribute().GetPower(), (1.5 + 1.25) * 150);
    EXPECT_EQ(card->GetCritRate(), 0);

    talents->ResetCardTalentAttribute(BattleFunctionType::PvpBattle, false);
    EXPECT_EQ(card->GetBattlePower(), 10);
    EXPECT_EQ(card->GetCritRate(), 0.5) << "percentages take no multiple";

    card->UseStageTalents();
    // The card's own 10 and the talents' 412.5 make 422.5, given as 423.
    EXPECT_EQ(card->GetBattlePower(), 423) << "the ladder fights with the first battle group";
    EXPECT_EQ(card->GetCritRate(), 0);
}

TEST_F(TalentTest, OnlyTheIncomeGroupInUseBoostsTheBuilding) {
    Fill(0, {Talent("T_Time", 2), Talent("T_Time", 2)});
    Fill(2, {Talent("T_Profit", 0.5)});
    // The two values add up to 4 before the multiple: 1.25 * 4 = 5, so the time shrinks to a
    // sixth.
    EXPECT_EQ(card->GetBuildingTimeRate(BuildingType::Type1), 1 / (1 + 1.25 * 4));
    EXPECT_EQ(card->GetProduce(BuildingType::Type1), 2);
    EXPECT_EQ(card->GetOwnProduce(), 2);
    EXPECT_EQ(talents->GetCardTalentGroupData(0)->GetGroupDataClassify().at(0).GetResutlDesc(),
              "+6");

    talents->ChangeIncomeCoinTalentGroup();
    // Reading from a card rebuilt out of its save shows that the switch to group 2 is stored. The
    // 0.5 raises the output from 2 to 3.
    const Card rebuilt(card->GetSaveData(), true);
    EXPECT_EQ(rebuilt.GetBuildingTimeRate(BuildingType::Type1), 1);
    EXPECT_EQ(rebuilt.GetProduce(BuildingType::Type1), 3);
    EXPECT_EQ(rebuilt.GetOwnProduce(), 3);
}

TEST_F(TalentTest, ADraftIsNeverSaved) {
    Fill(3, {Talent("T_Power", 1)});
    talents->AddNewCardTalentData(Talent("T_Power", 2));
    CardTalentGroupData& group = *talents->GetCardTalentGroupData(3);
    EXPECT_TRUE(talents->IsCanShowRed());

    // The draft takes in the spare talent, which puts out the red mark, while the data for saving
    // still lists one.
    group.SetDraft(talents->GetCardTalentDatas());
    EXPECT_FALSE(talents->IsCanShowRed());
    EXPECT_EQ(talents->GetDataVo().talentGroupVos[3].talentVos.size(), 1);
    group.RestoreDatas();
    EXPECT_EQ(group.CardTalentDatas().size(), 1);
}

TEST_F(TalentTest, RollsObeyWeightsCapsAndRanges) {
    // A kind that is held has the weight 0, and so has the top rarity.
    for (const char* id : {"T_Crit", "T_Crit", "T_Crit", "T_Profit", "T_Time"}) {
        talents->AddNewCardTalentData(Talent(id, 1));
    }
    for (int i = 0; i < 200; ++i) {
        const CardTalentVo roll = talents->RandomTalent();
        ASSERT_EQ(roll.id, "T_Power");
        ASSERT_LT(roll.raityIndex, 2);
        // Rarity 0 gives values from 1 to 2, rarity 1 from 3 to 4.
        ASSERT_NEAR(roll.baseValue, 1.5 + 2 * roll.raityIndex, 0.5);
    }
}

TEST_F(TalentTest, ARollDrawsEachKindAndRarityAsOftenAsItsWeight) {
    // Every kind but the boss's weighs 10 until the card holds one; the top rarity weighs nothing.
    talents->AddNewCardTalentData(Talent("T_Crit", 1));
    std::map<std::pair<std::string, int>, double> expected;
    for (const char* id : {"T_Power", "T_Crit", "T_Profit", "T_Time", "bossUp"}) {
        // Three kinds in two rarities leave six pairs with equal shares.
        const bool isRolled = id != std::string("T_Crit") && id != std::string("bossUp");
        for (int rarity : {0, 1, 2}) expected[{id, rarity}] = isRolled && rarity < 2 ? 1 : 0;
    }
    ExpectOdds(
        [&] {
            const CardTalentVo roll = talents->RandomTalent();
            return std::pair(roll.id, roll.raityIndex);
        },
        expected, 20'000);
}

TEST_F(TalentTest, SeekingStopsWhenTheCoinsRunOut) {
    TalentCoins::Add(250);
    // A roll costs 100 coins, so the 50 left after two cannot pay for a third.
    EXPECT_EQ(talents->RandomAssignTalent(CardTalentData(Talent("T_Power", 0, 2))).size(), 2);
    EXPECT_EQ(TalentCoins::Held(), 50);
}

TEST_F(TalentTest, BagPlacesGetDearerBlockByBlock) {
    // Places come in blocks of five, the first for 40 diamonds and each later one for 5 more.
    // Twenty blocks run from 40 to 135 and sum to 1750; after two blocks the third costs 50.
    EXPECT_EQ(talents->GetBuyCapacityCostDiamond(100), 1750);
    talents->BuyBagCapacity(10);
    EXPECT_EQ(talents->GetBuyCapacityCostDiamond(5), 50);
}

TEST_F(TalentTest, CoinsAndBagPlacesAreSoldForTheDiamondsHeldWhenBuying) {
    Game::user->SetAdCounter(449);
    EXPECT_TRUE(TalentCoins::Buy({.rolls = 10, .diamonds = 400}));
    EXPECT_EQ(TalentCoins::Held(), 1000);
    EXPECT_FALSE(TalentCoins::Buy({.rolls = 1, .diamonds = 50})) << "49 diamonds are left";
    EXPECT_EQ(std::pair(TalentCoins::Held(), Game::user->AdCounter()), std::pair(1000.0, 49));

    Game::user->SetAdCounter(10'000);
    // Price is not the reason for these refusals: even 105 places would come to 1890 diamonds.
    for (const int places : {0, 3, 105}) EXPECT_FALSE(talents->BuyBagPlaces(places)) << places;
    Game::user->SetAdCounter(80);
    EXPECT_FALSE(talents->BuyBagPlaces(10)) << "two blocks cost 85";
    EXPECT_TRUE(talents->BuyBagPlaces(5));
    EXPECT_EQ(std::pair(talents->GetMaxBagCapacity(), Game::user->AdCounter()), std::pair(105, 40));
}

TEST_F(TalentTest, OnlyTalentsThatNoGroupHoldsAreThrownAwayForCoins) {
    Fill(3, {Talent("T_Power", 1, 2)});
    talents->AddNewCardTalentData(Talent("T_Power", 1, 0));
    talents->AddNewCardTalentData(Talent("T_Crit", 0.1, 1));
    // A copy of the list, as Discard changes the card's own. The stranger equals the group's
    // talent in its values but is another object, so it earns nothing.
    const TalentList all = talents->GetCardTalentDatas();
    const auto stranger = std::make_shared<CardTalentData>(Talent("T_Power", 1, 2));

    TalentList offered = all;
    offered.push_back(stranger);
    EXPECT_EQ(talents->Discard(offered), 5 + 10);
    EXPECT_EQ(TalentCoins::Held(), 15);
    EXPECT_EQ(talents->GetCardTalentDatas(), TalentList{all.front()}) << "the group's stays";
}
