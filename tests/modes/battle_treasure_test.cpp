/*
 * Sets up small fights by hand and checks what an expedition's treasures do in them and when.
 * Place puts captains into slots, and Treasure adds a table row and lists the treasure with the
 * fight's expedition. A test then runs the whole fight or calls one effect or moment directly.
 * What a treasure did is read from the fight's log or from the units' own numbers, so the log is
 * the link between an effect and its check.
 */
#include "modes/island_battle/battle_treasure.h"

#include <functional>

#include "battle/fight/battle_unit.h"
#include "cards/card_fixture.h"
#include "config/battle_tables.h"

namespace {

using Trigger = SkillTriggerType;

/// Fights of level-1 captains (10 power, 100 hit points) with the relics of an expedition.
class TreasureFights : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        fight.expedition = Expedition{};
    }

    // Fills the slot with a new five-star captain, replacing one already there. The slot's shared
    // pointer owns the unit, so the reference is good until that slot is filled again.
    BattleUnit& Place(bool isMine, int slot, int level = 1) {
        const auto card = std::make_shared<Card>(CardVo::Make(kUkEconomy, 5, level), true);
        // On an expedition every captain comes with the hit points it kept.
        card->ResetHp();
        auto& place = (isMine ? fight.myUnits : fight.oppositeUnits)[slot];
        place = std::make_shared<BattleUnit>(fight, card, isMine, slot);
        return *place;
    }

    BattleTreasure Treasure(SkillType type, Trigger trigger, TargetType target, float value,
                            float buffType = 0) {
        // The row has to be in the table before a BattleTreasure is made from its id. Each call
        // takes a new id, the first being 5001, so a test can tell its treasures apart in the log.
        // The expedition gets a copy, and the id is what ties it to the one returned.
        IsLandTreasureCfgMgr::Instance().Add({.ID = ++lastId,
                                              .type = static_cast<int>(type),
                                              .triggerType = static_cast<int>(trigger),
                                              .buffType = buffType,
                                              .targetType = static_cast<int>(target),
                                              .value = value});
        BattleTreasure treasure(lastId);
        fight.expedition->battleTreasures.push_back(std::make_shared<BattleTreasure>(treasure));
        return treasure;
    }

    std::vector<BattleActionVo> TreasureActions(int id) const {
        std::vector<BattleActionVo> found;
        for (const auto& action : fight.log.GetAllActions()) {
            // In a treasure's action skillId holds the treasure's id, so the action type is
            // checked too, lest a skill with the same number be counted.
            if (action.actionType == BattleActionType::Treasure && action.skillId == id)
                found.push_back(action);
        }
        return found;
    }

    Fight fight;
    int lastId = 5000;
};

}  // namespace

// A power rate raises what follows power (heals, shields, buffs, ripostes, the strongest's pick),
// while a normal attack strikes with the card's own power on either side.
TEST_F(TreasureFights, TheRunsRatesStrengthenThePlayersCaptainsAloneAndNotTheirNormalAttacks) {
    fight.expedition = Expedition{
        .dodgeRate = 0.3, .critRate = 0.2, .powerRate = [](const Card&) { return 1.5f; }};
    BattleUnit& ours = Place(true, 0);
    BattleUnit& theirs = Place(false, 0);
    // Both sides have the same card at the same level, so its own rates cancel out and the
    // difference is what the run adds. For power, 10 becomes 15 on our side and stays 10 on
    // theirs.
    EXPECT_DOUBLE_EQ(ours.GetDodgeRate() - theirs.GetDodgeRate(), 0.3);
    EXPECT_DOUBLE_EQ(ours.GetCritRate() - theirs.GetCritRate(), 0.2);
    EXPECT_DOUBLE_EQ(ours.GetPower(), 1.5 * theirs.GetPower());
    EXPECT_DOUBLE_EQ(ours.GetNoramlAttack(), ours.GetCard()->GetPower());
    EXPECT_DOUBLE_EQ(ours.GetNoramlAttack(), theirs.GetNoramlAttack());
}

TEST_F(TreasureFights, AnOpeningVolleyHitsEveryEnemyAndIsWrittenForThePlayback) {
    const BattleTreasure volley =
        Treasure(SkillType::BattleDamage, Trigger::BattleStart, TargetType::OppositeAll, 0.25f);
    Place(true, 0, 50);
    Place(false, 1);
    Place(false, 3);
    fight.StartFight(1, true);
    const auto hits = TreasureActions(volley.GetId());
    ASSERT_EQ(hits.size(), 2u);
    for (const auto& hit : hits) {
        EXPECT_FALSE(hit.targetIsLeft);
        EXPECT_TRUE(hit.attackIsLeft);
        EXPECT_EQ(hit.round, 0);
        // The value is a share of the target's full hit points: 0.25 of 100 takes 25 and leaves
        // 75.
        EXPECT_DOUBLE_EQ(hit.damage, 0.25 * hit.maxHp);
        EXPECT_DOUBLE_EQ(hit.hp, 0.75 * hit.maxHp);
        EXPECT_EQ(hit.skillType, SkillType::BattleDamage);
    }
    // The target index is the slot on the field and not a count of enemies, so the empty slots 0
    // and 2 are passed over and 1 and 3 appear.
    EXPECT_EQ(hits[0].targetIndex, 1);
    EXPECT_EQ(hits[1].targetIndex, 3);
}

TEST_F(TreasureFights, AFallActsForTheSideThatFellAndAnEmptySideTakesNothing) {
    const BattleTreasure onOurs =
        Treasure(SkillType::BattleHeal, Trigger::SelfOneDeath, TargetType::SelfAll, 0.1f);
    const BattleTreasure onTheirs =
        Treasure(SkillType::BattleDodge, Trigger::OppositeOneDeath, TargetType::SelfAll, 0.1f);
    const BattleTreasure atTheEnd =
        Treasure(SkillType::BattleDamage, Trigger::BattleEnd, TargetType::OppositeAll, 0.1f);
    // A captain at level 50 is strong enough to beat two at level 1 without falling, which keeps
    // the treasure for a fall on our side silent.
    Place(true, 0, 50);
    Place(false, 0);
    Place(false, 1);
    EXPECT_TRUE(fight.StartFight(1, true));
    EXPECT_TRUE(TreasureActions(onOurs.GetId()).empty());
    // Two enemies fall and one captain stands on our side, so there are two actions: one target
    // for each fall.
    EXPECT_EQ(TreasureActions(onTheirs.GetId()).size(), 2u);
    EXPECT_TRUE(TreasureActions(atTheEnd.GetId()).empty()) << "no enemy is left to hit";
}

TEST_F(TreasureFights, AShieldFollowsPowerOnlyForAWholeKind) {
    BattleUnit& ours = Place(true, 0);
    // With 100 hit points and 10 power, kind 0.5 gives a shield of 0.5 * 100 = 50 and kind 1 one
    // of 0.5 * 10 = 5. The first shield is still there in the second round, hence the difference.
    for (const auto& [kind, base] : {std::pair{0.5f, ours.GetMaxHp()}, {1.f, ours.GetPower()}}) {
        const double before = ours.GetShield();
        Treasure(SkillType::BattleShield, Trigger::BattleStart, TargetType::SelfAll, 0.5f, kind)
            .AddTreasureEffect(fight);
        EXPECT_DOUBLE_EQ(ours.GetShield() - before, 0.5 * base) << kind;
    }
}

TEST_F(TreasureFights, PassiveAndUnknownKindsDoNothingInAFight) {
    Place(true, 0);
    for (SkillType type : {SkillType::BattleCrit, SkillType::BattleHpSteal, SkillType::MaxHp}) {
        Treasure(type, Trigger::BattleStart, TargetType::SelfAll, 0.5f).AddTreasureEffect(fight);
    }
    // A damaging treasure without a trigger logs nothing either, even when its effect is called
    // directly.
    Treasure(SkillType::BattleDamage, Trigger::None, TargetType::SelfAll, 0.5f)
        .AddTreasureEffect(fight);
    EXPECT_TRUE(fight.log.GetAllActions().empty());
}

TEST_F(TreasureFights, EachMomentOfTheFightWakesOnlyTheTreasuresOfItsTrigger) {
    const BattleUnit& ours = Place(true, 0);
    const BattleUnit& theirs = Place(false, 0);
    using Moment = std::function<void(const BattleTreasure&)>;
    // Pairs each trigger with the call that announces its moment. Both kinds of fall use
    // OnUnitDeath, and the side of the unit passed in decides between them; neither unit has to be
    // dead for this.
    const std::pair<Trigger, Moment> moments[] = {
        {Trigger::BattleStart, [&](const BattleTreasure& t) { t.OnFightStart(fight); }},
        {Trigger::SelfTeamReleaseDamageSkill,
         [&](const BattleTreasure& t) { t.OnReleaseDamangeSkill(fight); }},
        {Trigger::SelfTeamReleaseHealSkill,
         [&](const BattleTreasure& t) { t.OnReleaseHealSkill(fight); }},
        {Trigger::SelfTeamReleaseBuffSkill,
         [&](const BattleTreasure& t) { t.OnReleaseBuffSkill(fight); }},
        {Trigger::SelfOneDeath, [&](const BattleTreasure& t) { t.OnUnitDeath(fight, ours); }},
        {Trigger::OppositeOneDeath, [&](const BattleTreasure& t) { t.OnUnitDeath(fight, theirs); }},
        {Trigger::BattleEnd, [&](const BattleTreasure& t) { t.OnFightEnd(fight); }},
    };
    std::vector<BattleTreasure> treasures;
    for (const auto& [trigger, moment] : moments) {
        treasures.push_back(
            Treasure(SkillType::BattleAttakcUp, trigger, TargetType::SelfAll, 0.1f));
    }
    for (const auto& [trigger, moment] : moments) {
        // Each of the seven treasures meets each of the seven moments, so a treasure that wakes at
        // a wrong moment is caught as well as one that sleeps through its own. The log keeps
        // earlier actions, so only its growth tells whether this one acted.
        for (const BattleTreasure& treasure : treasures) {
            const size_t before = fight.log.GetAllActions().size();
            moment(treasure);
            const bool hasActed = fight.log.GetAllActions().size() > before;
            EXPECT_EQ(hasActed, treasure.GetTriggerType() == trigger)
                << "treasure of trigger " << static_cast<int>(treasure.GetTriggerType())
                << " at the moment of " << static_cast<int>(trigger);
        }
    }
}
