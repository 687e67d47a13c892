/*
 * Checks the rules of a single card: its copies, levels, wounds, skills, equipment and
 * combinations, and the mending of cards that come from other players. Most tests own a card
 * through the fixture, change it and compare the result with sums taken from the fixture's rows.
 * The expected values are written as such sums, so a changed row there shows which part of a
 * number moves here.
 */
#include "base/record_json.h"
#include "card_fixture.h"
#include "cards/combination/card_combination.h"
#include "cards/equip/equip.h"
#include "cards/equip/equip_workshop.h"
#include "cards/foreign_card.h"
#include "cards/skill/card_skill.h"
#include "cards/talent/card_talent_mgr.h"
#include "islands/building/building_type.h"

using CardTest = CardFixture;

TEST_F(CardTest, TheFirstCopyUnlocksAndTheRestAreSpares) {
    CardsMgr& cards = *Game::cardsMgr();
    const int roster = cards.GetAllCount();
    cards.AddCard(kRankA, 1);
    EXPECT_TRUE(cards.IsNewCard(kRankA));
    cards.AddCard(kRankA, 2);
    // No table has a row for 999, so nothing may be added; the roster and the list of owned
    // records below would show it.
    cards.AddCard(999, 1);

    const auto card = cards.GetCardById(kRankA);
    EXPECT_EQ(card->Count(), 2);
    EXPECT_EQ(card->GetSavedHp(), card->GetHp());
    EXPECT_FALSE(card->IsViewInfo());
    EXPECT_EQ(cards.GetAllCount(), roster);
    EXPECT_EQ(Game::user->OwnedCardVos(), CardVoList{card->GetSaveData()});

    // A mail may give more copies than a record holds.
    cards.AddCard(kRankA, std::numeric_limits<int>::max());
    // The count stops at the largest int instead of wrapping round, and so does the total over
    // several cards below.
    cards.AddCard(kRankA, 99);
    EXPECT_EQ(card->Count(), std::numeric_limits<int>::max());
    cards.AddCard(kUkEconomy, 2);
    EXPECT_EQ(Game::user->GetAllCardCopyCount(), std::numeric_limits<int>::max());
}

TEST_F(CardTest, RumBuysLevelsUpToTheStarsLimit) {
    const auto card = Own(kUkEconomy, 5);
    Game::user->AddRum(5);
    EXPECT_FALSE(card->CanUpgradeLevel()) << "the badge wants more than the price";
    EXPECT_EQ(card->GetMaxLevelCanUpgrade(), 6);

    // The purse now holds 25. Three levels cost 5 + 6 + 7 = 18, and the fourth would bring the sum
    // to 26, one more than there is, so level 8 is the highest within reach.
    Game::user->AddRum(6 + 7 + 7);
    EXPECT_EQ(card->GetMaxLevelCanUpgrade(), 8);
    EXPECT_EQ(card->GetToMaxUpgradeCost(), 5 + 6 + 7);

    Game::user->AddRum(1e9);
    // AddLevel returns the level reached. From 60, the limit of five stars, one more level changes
    // nothing.
    EXPECT_EQ(card->AddLevel(card->GetMaxLevelCanUpgrade() - 5), 60);
    EXPECT_EQ(card->AddLevel(1), 60);
}

// The missing hit points stay the same when the maximum changes. At level 10 the card has 300 of
// 1000 and lacks 700, so at level 12 it has 1200 - 700 = 500. At level 1 the maximum of 100 is
// less than the wound, and the card keeps 1. A card already at 0 stays there, since levels do not
// revive it.
TEST_F(CardTest, AWoundKeepsItsDepthButNeverFellsTheCard) {
    const auto card = Own(kUkEconomy, 10);
    card->SaveHp(300);
    card->AddLevel(2);
    EXPECT_EQ(card->GetSavedHp(), 500);
    card->ResetLevel();
    EXPECT_EQ(card->GetSavedHp(), 1);

    card->SaveHp(0);
    card->AddLevel(5);
    EXPECT_EQ(card->GetSavedHp(), 0);
}

TEST_F(CardTest, SkillsAndTheirEffectsFollowTheLevel) {
    const auto card = Own(kUkEconomy);
    ASSERT_EQ(card->GetSkills().size(), 2);
    EXPECT_EQ(card->GetProduce(BuildingType::Type7), 2 * 2);
    // The skill is tied to building type 7, so type 8 gets the plain 2 without the factor.
    EXPECT_EQ(card->GetProduce(BuildingType::Type8), 2);
    EXPECT_TRUE(card->GetAllUnlockedFightSkills(true).empty());

    // Level 50 is the last step of both skills: 4 for the building skill and 0.5 for the curse,
    // which is still locked at level 1.
    card->AddLevel(49);
    EXPECT_EQ(card->GetProduce(BuildingType::Type7), 2 * 4);
    const auto curse = card->GetAllUnlockedFightSkills(true).at(0);
    EXPECT_EQ(curse->GetValue(1), 0.5) << "there is no level beyond the last";
    EXPECT_EQ(curse->GetEffects().GetAllBuff().at(0).value, 0.5);
}

TEST_F(CardTest, ASkillTellsItsRoundAsAWholeNumberAndItsShareOfHealthInPercent) {
    const auto trigger = [](SkillTriggerType type, float data) {
        SkillCfgMgr::Instance().Add({.ID = 90,
                                     .type = int(SkillType::BattleDamage),
                                     .triggerType = int(type),
                                     .triggerData = data,
                                     .description = "[{2}]"});
        const std::string text = CardSkill(90, 1).GetDescription();
        // The number stands inside a tag, so this cuts out what lies between the first '>' and the
        // next "</".
        return text.substr(text.find('>') + 1, text.find("</") - text.find('>') - 1);
    };
    EXPECT_EQ(trigger(SkillTriggerType::BattleRound, 2), "2");
    EXPECT_EQ(trigger(SkillTriggerType::BattleRound, 7), "7");
    EXPECT_EQ(trigger(SkillTriggerType::HpLowPercent, 0.3f), "30.0%");
}

TEST(CardEffect, TurnsEntriesIntoBuffs) {
    using enum BuffType;
    // The 7 passed to CardEffect is the skill's value, and it stands in when an entry's number
    // does not fit its kind: AttackDown takes it for 1.5, AttackSkillDamageUp for 0.5. An entry
    // with 1000 sets the duration, which is otherwise 1000, but the attack skill buffs keep 1000
    // even so. Stun turns its 2.7 into a whole 2 for both value and duration.
    const std::pair<std::vector<std::string>, std::vector<EffectBuff>> cases[] = {
        {{""}, {}},
        {{"1#0.25", "1000#3"}, {{AttackDown, 0.25, 3}}},
        {{"1#1.5"}, {{AttackDown, 7, 1000}}},
        {{"6#1.5", "6#0.5", "1000#2"},
         {{AttackSkillDamageUp, 1.5, 1000}, {AttackSkillDamageUp, 7, 1000}}},
        {{"11#2.7", "200#1"}, {{Stun, 2, 2}, {ClearUpEffect, 1, 1}}},
        {{"33#1", "34#0.5", "1004#0.3"}, {{LinkTogother, 0.5, 1000}}},
        {{"2#1.5"}, {{AttackUp, 0, 1000}}},
    };
    for (const auto& [entries, buffs] : cases) {
        EXPECT_EQ(CardEffect(7, entries).GetAllBuff(), buffs) << entries.front();
    }
}

TEST_F(CardTest, EquipmentCountsAtOnceAndSurvivesTheRecord) {
    const auto card = Own(kUkMilitary, 10);
    Stock(kDagger, 2);
    Stock(kCoat, 1);
    Stock(kRing, 4);
    EquipWorkshop::EquipBest(*card);

    // The level gives 100, the dagger 5 * 2 and the ring 5 * 4.
    EXPECT_EQ(card->GetBattlePower(), 100 + 10 + 20);
    EXPECT_EQ(card->GetHp(), 1000 + 50);
    EXPECT_EQ(card->GetEquipProduce(), 1 + 0.5 + 0.25) << "bonuses add up and do not multiply";
    EXPECT_EQ(card->GetBuildingTimeRate(BuildingType::Type1), 0.5);
    EXPECT_EQ(card->GetAutoLevel(), 2);
    EXPECT_EQ(card->GetCritRate(), 0.05);

    card->WeaponEquip()->AddLevel(1);
    EXPECT_EQ(card->GetBattlePower(), 135);
    const CardVo reloaded = FromJsonText<CardVo>(ToJsonText(*card->GetSaveData())).value();
    // A card built from the saved text alone must reach the same power: 100 + 5 * 3 + 5 * 4.
    EXPECT_EQ(Card(std::make_shared<CardVo>(reloaded), true).GetPower(), 135);

    card->RemoveAllEquips();
    EXPECT_EQ(card->GetBattlePower(), 100);
    EXPECT_EQ(Game::bagMgr->GetEquips(EquipType::None, ManagerType::None).size(), 3);
}

TEST_F(CardTest, NoEquipmentExperienceIsLost) {
    const auto card = Own(kUkMilitary);
    EquipWorkshop::PutOn(*card, Stock(kDagger, 12));
    Stock(kCutlass, 3);
    // The two weapons trade levels. The cutlass stops at 10, so the steps from 10 to 11 and from
    // 11 to 12 come back as 100 + 110 experience, and the dagger goes to the bag at level 3.
    EquipWorkshop::EquipBest(*card);
    EXPECT_EQ(card->WeaponEquip()->GetLevel(), 10);
    EXPECT_EQ(EquipWorkshop::Exp(), 100 + 110) << "the two levels that the cutlass cannot hold";
    EXPECT_TRUE(EquipWorkshop::UpgradeAll(*card).empty());

    const auto spares = Game::bagMgr->GetEquips(EquipType::None, ManagerType::None);
    // The dagger's sale price is 40, and its two levels return 10 and 20.
    EXPECT_EQ(EquipWorkshop::Salvage(spares), 40 + 10 + 20);
    EXPECT_EQ(EquipWorkshop::Exp(), 280);
    EXPECT_TRUE(Game::bagMgr->GetEquips(EquipType::None, ManagerType::None).empty());
}

TEST_F(CardTest, ACombinationIsEarnedByStarsAndRaisesItsCountrysPower) {
    CardCombinationMgr& combinations = *Game::cardCombinationMgr;
    const auto ukPower = combinations.GetCardCombinationById(CardCombination::PowerUk);
    const auto first = Own(kUkEconomy);
    const auto spaniard = Own(kSpainEconomy);
    EXPECT_EQ(combinations.CanActiveCount(), 0);

    const auto second = Own(kUkMilitary);
    EXPECT_EQ(combinations.CanActiveCount(), 1);
    first->AddStar(1);
    // One card at 6 stars is not enough: the second is still at 5.
    EXPECT_FALSE(ukPower->Raise(2));
    second->AddStar(1);

    ASSERT_TRUE(ukPower->Raise(2));
    // The second step is worth 3, so the power of 10 becomes 30, while the Spanish card keeps its
    // 10.
    EXPECT_EQ(first->GetBattlePower(), 30);
    EXPECT_EQ(spaniard->GetBattlePower(), 10);
    EXPECT_EQ(combinations.CanActiveCount(), 0);
    EXPECT_EQ(Game::user->CardCombinationVo().Get(CardCombination::PowerUk), 2);
}

// Each bad card breaks one rule: an unknown id, a star without a row, a level above 300. Their
// places stay as empty slots, so the good card keeps its position.
TEST_F(CardTest, AForeignCardWithoutRowsLeavesItsSlotEmpty) {
    CardVoList team{CardVo::Make(999, 5, 1), CardVo::Make(kUkEconomy, 1005, 1),
                    CardVo::Make(kUkEconomy, 5, 301), nullptr, CardVo::Make(kUkEconomy, 5, 1)};
    const auto good = team.back();
    SanitizeForeignCards(team);
    EXPECT_EQ(team, (CardVoList{nullptr, nullptr, nullptr, nullptr, good}));
}

TEST_F(CardTest, AForeignCardIsMended) {
    const auto vo = CardVo::Make(kRankSS, 15, 1);
    vo->linkedId = kUkEconomy;
    vo->linkedStar = 77;
    vo->weapon = Stock(kDagger)->Vo();
    vo->weapon->count = 500;
    vo->ring = Stock(kRing)->Vo();
    vo->ring->param = 999;
    CardTalentMgrVo& talents = *vo->talentMgrVo;
    talents.talentVos = {Talent("T_Power", 5), Talent("T_Power", 5, 3), Talent("T_What", 5)};
    talents.talentGroupVos.resize(2);
    talents.incomeGroupIndex = 9;
    talents.battleSetup = {{"PvpBattle_0", -4}};

    ASSERT_TRUE(SanitizeForeignCard(*vo));
    Card card(vo, true);
    card.GetTalentMgr()->ResetCardTalentAttribute(BattleFunctionType::PvpBattle, false);
    // The level's power of 10 doubled leaves no room for the dagger at 500 or the ring with its
    // odd param.
    EXPECT_EQ(card.GetBattlePower(), 10 * 2);
    EXPECT_EQ(card.GetTalentMgr()->GetBagCapacity(), 1);
    // Group numbers out of range are moved to valid ones: -4 becomes 3 for the battle, 9 becomes 2
    // for the income.
    EXPECT_EQ(card.GetTalentMgr()->GetBattleTalentGroupData()->GetGroupIndex(), 3);
    EXPECT_EQ(talents.incomeGroupIndex, 2);
}
