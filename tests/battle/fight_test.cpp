/*
 * Pins down the rules of a fight with small hand-made teams whose numbers can be worked out by
 * head. Units are put straight into the slots of one Fight, given buffs or skills, and then struck
 * once, ticked or sent through a whole fight. Results are read back from the units and from the
 * fight's log. Setup must precede Win, and a further case within one test replaces the units or
 * the whole Fight, since hit points would otherwise carry over.
 */
#include "battle/fight/fight.h"

#include "battle/fight/battle_unit.h"
#include "cards/card_fixture.h"
#include "cards/skill/card_skill.h"
#include "shell/tools.h"

namespace {

using Trigger = SkillTriggerType;

/// A unit of level L strikes for 10 L and has 100 L hit points.
class FightRules : public CardFixture {
protected:
    // Each call puts a fresh unit into the slot and drops the fight's hold on the one before, so a
    // reference from an earlier call for that slot must not be used again.
    BattleUnit& Left(int slot, int level = 1) { return Place(true, slot, level); }
    BattleUnit& Right(int slot, int level = 1) { return Place(false, slot, level); }

    void Teach(BattleUnit& unit, SkillType type, Trigger trigger, TargetType target, double value,
               std::vector<std::string> effects = {}, float triggerData = 0) {
        // The table row goes in under a new ID before the CardSkill is made, since the CardSkill
        // is given only that ID and its value. Counting up keeps the skills of one test apart.
        SkillCfgMgr::Instance().Add({.ID = ++lastSkillId,
                                     .type = static_cast<int>(type),
                                     .triggerType = static_cast<int>(trigger),
                                     .triggerData = triggerData,
                                     .targetType = static_cast<int>(target),
                                     .effect = effects});
        unit.AddSkill(std::make_shared<CardSkill>(lastSkillId, value));
    }

    bool Win() { return fight.StartFight(0, true); }

    std::vector<BattleActionVo> Entries(BattleActionType type) const {
        std::vector<BattleActionVo> entries;
        for (const auto& action : fight.log.GetAllActions()) {
            if (action.actionType == type) entries.push_back(action);
        }
        return entries;
    }

    static double Hit(BattleUnit& target, double attack, BattleUnit& attacker) {
        // A scratch entry that stays out of the log; callers look at the hit points taken, which
        // is what OnAttacked answers.
        BattleActionVo action;
        return target.OnAttacked(attack, attacker, BattleDamageType::Normal, action);
    }

    Fight fight;

private:
    BattleUnit& Place(bool isMine, int slot, int level) {
        const auto card = std::make_shared<Card>(CardVo::Make(kUkEconomy, 5, level), true);
        auto& place = (isMine ? fight.myUnits : fight.oppositeUnits)[slot];
        place = std::make_shared<BattleUnit>(fight, card, isMine, slot);
        return *place;
    }

    int lastSkillId = 900;
};

}  // namespace

TEST_F(FightRules, TheFallenStillStrikeAndAMutualWipeOutIsAWin) {
    BattleUnit& ours = Left(0);
    Right(0);
    EXPECT_TRUE(Win());
    EXPECT_FALSE(ours.IsAlive());
    // Each unit has 100 hit points and loses 10 a round, so both fall in round 10. Twenty entries
    // mean that the one felled first still struck in that round; otherwise there would be 19.
    EXPECT_EQ(fight.log.GetAllActions().size(), 20u);
}

TEST_F(FightRules, AStalemateIsLostAfterTheLastRound) {
    Left(0).AddProtect(1000);
    Right(0).AddProtect(1000);
    EXPECT_FALSE(Win());
    EXPECT_EQ(fight.log.GetAllActions().back().round, Fight::kMaxRounds);
}

TEST_F(FightRules, AHitMeetsProtectionThenShieldsAndRoundsToEven) {
    BattleUnit& attacker = Left(0);
    BattleUnit& target = Right(0);
    target.AddProtect(1);
    target.AddShield(5);
    target.AddHpShield(3);
    // The protection voids all 500 and is used up, leaving both shields whole. The next hit is
    // 18.5 - 5 - 3 = 10.5, which rounds to the even 10; with the shields gone, 11.5 rounds to 12.
    EXPECT_EQ(Hit(target, 500, attacker), 0);
    EXPECT_EQ(Hit(target, 18.5, attacker), 10);
    EXPECT_EQ(Hit(target, 11.5, attacker), 12);

    attacker.AddBuff(BuffType::CritRate, 2, 1);
    target.AddBuff(BuffType::CritValue, 0.5, 1);
    // A critical hit counts double, plus 0.5 from CritValue: 10 x 2.5 = 25. Of 100 hit points 10 +
    // 12 + 25 = 47 are gone, so the last hit takes the 53 that remain, however strong it is.
    EXPECT_EQ(Hit(target, 10, attacker), 25);
    EXPECT_EQ(Hit(target, 1000, attacker), 53);
    EXPECT_TRUE(target.DeathInCurRound);
}

TEST_F(FightRules, EveryRollIsDrawnEvenWhenItCannotMatter) {
    BattleUnit& attacker = Left(0);
    BattleUnit& target = Right(0);
    target.AddProtect(1);
    target.AddBuff(BuffType::AttackStun, 1, 1);
    // The number after the hit is the third, so the hit draws two even though the protection voids
    // it. Skipping a draw would shift the later rolls and change the outcome of a seeded fight.
    // The stun has a rate of 1 and still does not take, as no blow got through.
    Tools::SetCostomRandSeed(0);
    Hit(target, 10, attacker);
    EXPECT_EQ(Tools::CostomRandom(), 0.5468) << "the third number of seed 0";
    EXPECT_FALSE(attacker.IsStun());
}

TEST_F(FightRules, ANewBuffTakesThePlaceFreedLast) {
    BattleUnit& unit = Left(0);
    unit.AddBuff(BuffType::AttackDown, 0.8, 1);
    unit.AddBuff(BuffType::AttackDown, 0.5, 1);
    // Buffs of one kind multiply: 10 x 0.8 x 0.5 = 4.
    EXPECT_EQ(unit.GetNoramlAttack(), 4);

    unit.AddBuff(BuffType::DamageSkillWithBlood, 30, 1);
    unit.RemoveBuff(BuffType::AttackDown);
    // Removing AttackDown frees the places in front of the damage buff, and the heal moves into
    // one of them. It therefore acts first, on a full unit, and then the damage takes 100 to 70.
    // Added at the end, it would have healed the unit back to 100.
    unit.AddBuff(BuffType::HealSkillWithAttackHeal, 30, 1);
    unit.ApplyBuffEffect();
    EXPECT_EQ(unit.GetHp(), 70) << "the healing came first, and was wasted";
    ASSERT_EQ(fight.log.GetAllActions().size(), 1u);
    EXPECT_EQ(fight.log.GetAllActions()[0].hp, 70);
    EXPECT_EQ(fight.log.GetAllActions()[0].removedBuff.size(), 2u);
}

TEST_F(FightRules, ATickRoundsHitPointsOnlyWhenItsEntryIsOpened) {
    BattleUnit& unit = Left(0);
    unit.AddBuff(BuffType::Stun, 1, 1);
    unit.AddBuff(BuffType::DamageSkillWithBlood, 10.4, 2);
    unit.AddBuff(BuffType::HealSkillWithAttackHeal, 5.2, 2);
    // The exact sum is 100 - 10.4 + 5.2 = 94.8, which has to read as 95.
    unit.ApplyBuffEffect();
    EXPECT_EQ(unit.GetHp(), 95);
}

TEST_F(FightRules, TargetsGoByReachThenByHitPoints) {
    BattleUnit& ours = Left(2);
    Left(4).AddHp(-100);
    Right(0, 1);
    Right(1, 5);
    Right(3, 4).AddHp(-300);
    Right(4, 5);
    // Slots 0 and 3 both stand at 100 hit points, yet 3 counts as the lowest, so hit points only
    // decide among the units in reach. Slot 3 is also at a quarter of its 400. Slots 1 and 4 tie
    // at 500 and 1 is taken. SelfDeath finds the fallen ally in slot 4, while SelfOthers passes it
    // over.
    const std::pair<TargetType, std::vector<int>> cases[] = {
        {TargetType::Opposite, {3}},
        {TargetType::OppositeLowestHp, {3}},
        {TargetType::OppositeHighestHp, {1}},
        {TargetType::OppositeLowestHpPercent, {3}},
        {TargetType::OppositeAndNeighboring, {1, 3}},
        {TargetType::SelfDeath, {4}},
        {TargetType::SelfOthers, {}},
        {TargetType::All, {}}};
    for (const auto& [type, expected] : cases) {
        std::vector<int> slots;
        for (BattleUnit* unit : fight.GetSkillTargets(&ours, type)) slots.push_back(unit->IndexPos);
        EXPECT_EQ(slots, expected) << static_cast<int>(type);
    }
}

TEST_F(FightRules, HitPointTriggersFireAtRoundStarts) {
    BattleUnit& ours = Left(0);
    Right(0);
    Teach(ours, SkillType::BattleBuff, Trigger::HpLowChangedPercent, TargetType::Self, 0, {},
          0.25f);
    Teach(ours, SkillType::BattleDeBuff, Trigger::HpLowPercent, TargetType::Self, 0, {"1003#2"},
          0.45f);
    Win();
    std::map<SkillType, std::vector<int>> rounds;
    for (const auto& entry : Entries(BattleActionType::SkillAttack)) {
        rounds[entry.skillType].push_back(entry.round);
    }
    // The unit starts round n with 110 - 10n hit points. The first skill fires as each quarter is
    // used up: at 70 in round 4, at 50 in round 6 and at 20 in round 9. The second needs 45 or
    // less, so it starts at 40 in round 7; with its effect it fires only twice, although rounds 9
    // and 10 are lower still.
    EXPECT_EQ(rounds[SkillType::BattleBuff], (std::vector{4, 6, 9}));
    EXPECT_EQ(rounds[SkillType::BattleDeBuff], (std::vector{7, 8}));
}

TEST_F(FightRules, SkillsThatAnswerEachOtherComeToAnEnd) {
    BattleUnit& ours = Left(0);
    Right(0, 10);
    for (Trigger trigger : {Trigger::BattleStart, Trigger::DamageSkillAdd, Trigger::DamageSkillAdd,
                            Trigger::SelfTeamReleaseDamageSkill}) {
        Teach(ours, SkillType::BattleDamage, trigger, TargetType::Opposite, 1);
    }
    Win();
    EXPECT_EQ(Entries(BattleActionType::SkillAttack).size(), 16u);
}

TEST_F(FightRules, DeathImmunityRewritesTheBlowEvenAfterASwap) {
    BattleUnit& ours = Left(2, 20);
    BattleUnit& undying = Right(1);
    Right(3, 2);
    undying.AddBuff(BuffType::TriggerDeathImmunity, 1, 1000);
    // The blow of 100 would empty the undying unit, so its entry is rewritten to leave 1 and show
    // 99. By the end that unit stands in slot 3 instead of 1, which means the entry has to be
    // matched by unit and not by slot. The other unit, with 200 hit points, is left with 100.
    Teach(ours, SkillType::BattleDamage, Trigger::BattleStart, TargetType::OppositeAll, 100,
          {"33#1"});
    Win();
    EXPECT_EQ(undying.IndexPos, 3);
    const auto blows = Entries(BattleActionType::SkillAttack);
    EXPECT_EQ(blows.at(0).target, &undying);
    EXPECT_EQ(blows.at(0).hp, 1);
    EXPECT_EQ(blows.at(0).damage, 99);
    EXPECT_EQ(blows.at(1).hp, 100);
}

TEST_F(FightRules, ADoubledHealReallyHealsTwice) {
    BattleUnit& ours = Left(0);
    ours.AddHp(-50);
    ours.AddBuff(BuffType::AttackUp, 2, 1000);
    Teach(ours, SkillType::BattleHeal, Trigger::BattleStart, TargetType::Self, 10, {"203#1"});
    Win();
    // 50 + 2 x 10 = 70, and healing is logged as negative damage. No unit stands opposite, so
    // nothing takes hit points away afterwards.
    EXPECT_EQ(ours.GetHp(), 70);
    EXPECT_EQ(Entries(BattleActionType::SkillAttack).at(0).damage, -20);
}

TEST_F(FightRules, AnEquipmentBlowIsLoggedAsItLands) {
    constexpr int kCutlassSkill = 20'001;
    BattleUnit& ours = Left(0, 3);
    BattleUnit& theirs = Right(0);
    SkillCfgMgr::Instance().Add({.ID = kCutlassSkill,
                                 .type = static_cast<int>(SkillType::BattleDamage),
                                 .triggerType = static_cast<int>(Trigger::BattleStart),
                                 .targetType = static_cast<int>(TargetType::Opposite)});
    ours.AddSkill(std::make_shared<CardSkill>(kCutlassSkill, 40));
    Win();
    // A copy: the list of entries is a temporary.
    const BattleActionVo blow = Entries(BattleActionType::SkillAttack).at(0);
    EXPECT_EQ(blow.target, &theirs);
    // The skill's own value of 40 counts, not the 30 that a level 3 unit strikes for.
    EXPECT_EQ(blow.damage, 40);
    EXPECT_EQ(blow.hp, 100 - 40);
}

TEST_F(FightRules, EachStatusOfATargetDecidesWhatANormalHitTakes) {
    using enum BuffType;
    struct Case {
        const char* status;
        std::function<void(BattleUnit& attacker, BattleUnit& target)> set;
        double lost;
        double shieldLeft = 0;
        double attackerHp = 100;
    };
    // Each target stands at 100 of 100 hit points and takes a normal hit of 20.
    const Case cases[] = {
        {"nothing", [](auto&, auto&) {}, 20},
        {"a sure dodge, which leaves the shield whole",
         [](auto&, BattleUnit& target) {
             target.AddBuff(DodgeRate, 2, 1);
             target.AddShield(15);
         },
         0, 15},
        {"a dodge that the attacker's aim just cancels",
         [](BattleUnit& attacker, BattleUnit& target) {
             target.AddBuff(DodgeRate, 0.5, 1);
             attacker.AddBuff(HitRate, 0.5, 1);
         },
         20},
        {"aim beyond the dodge, which turns into a critical hit",
         [](BattleUnit& attacker, BattleUnit& target) {
             target.AddBuff(DodgeRate, 0.5, 1);
             attacker.AddBuff(HitRate, 1, 1);
         },
         40},
        {"a dodge and its riposte",
         [](auto&, BattleUnit& target) {
             target.AddBuff(DodgeRate, 2, 1);
             // The riposte is three times the target's own attack of 10, so the attacker drops
             // from 100 to 70.
             target.AddBuff(DodgeAttackBack, 3, 1);
         },
         0, 0, 70},
        {"a shield", [](auto&, BattleUnit& target) { target.AddShield(15); }, 5},
        {"a shield, then a hit-point shield",
         [](auto&, BattleUnit& target) {
             target.AddShield(4);
             target.AddHpShield(10);
         },
         6},
        {"a protection", [](auto&, BattleUnit& target) { target.AddProtect(1); }, 0},
        {"a critical hit", [](BattleUnit& attacker, auto&) { attacker.AddBuff(CritRate, 2, 1); },
         40},
        {"a critical hit on a weak spot",
         [](BattleUnit& attacker, BattleUnit& target) {
             attacker.AddBuff(CritRate, 2, 1);
             target.AddBuff(CritValue, 0.5, 1);
         },
         50},
        {"armour against normal hits",
         [](auto&, BattleUnit& target) { target.AddBuff(BeAttackedDown, 0.5, 1); }, 10},
        {"a weakness to normal hits",
         [](auto&, BattleUnit& target) { target.AddBuff(BeAttackedUp, 1.5, 1); }, 30},
        {"a weakness to every hit",
         [](auto&, BattleUnit& target) { target.AddBuff(AttackSkillDamageUp, 2, 1); }, 40},
        {"a weakness when low, at full hit points",
         [](auto&, BattleUnit& target) { target.AddBuff(AttackSkillDamageUpHpLow, 2, 1); }, 20},
        {"a weakness when low, at half",
         [](auto&, BattleUnit& target) {
             target.AddHp(-50);
             target.AddBuff(AttackSkillDamageUpHpLow, 2, 1);
         },
         40},
        {"a stronger attacker, which a hit's given value already holds",
         [](BattleUnit& attacker, auto&) { attacker.AddBuff(AttackUp, 2, 1); }, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Left and Right replace the units of the previous case, but the log goes on growing,
        // which is why the last entry is read below.
        BattleUnit& attacker = Left(0);
        BattleUnit& target = Right(0);
        c.set(attacker, target);
        // Read after set, as one case starts the target at half its hit points.
        const double hpBefore = target.GetHp();
        // The same seed gives each case the same rolls, whatever the one before drew.
        Tools::SetCostomRandSeed(0);
        fight.Strike(attacker, target, 20, BattleActionType::NormalAttack);
        const BattleActionVo& entry = fight.log.GetAllActions().back();
        EXPECT_EQ(entry.damage, c.lost);
        EXPECT_EQ(target.GetHp(), hpBefore - c.lost);
        EXPECT_EQ(entry.hp, target.GetHp()) << "the log shows what the hit left";
        EXPECT_EQ(target.GetShield(), c.shieldLeft);
        EXPECT_EQ(attacker.GetHp(), c.attackerHp);
    }
}

TEST_F(FightRules, EachStatusDecidesWhatASkillDoesToHitPoints) {
    using enum BuffType;
    struct Case {
        const char* status;
        SkillType skill;
        TargetType target;
        double value;
        std::function<void(BattleUnit& ours, BattleUnit& ally, BattleUnit& theirs)> set;
        double change;  // As the entry shows it: hit points lost, or healed when below 0.
        double hpAfter;
    };
    const auto nothing = [](auto&, auto&, auto&) {};
    // The entry shows the whole heal even where it overflows: 50 + 80 stops at 100, but the change
    // is still -80. A revival brings back a share of the maximum, here 0.4 of 100. Buffs of a
    // single round are enough, as the skill goes off at the start of the battle.
    const Case cases[] = {
        {"a blow", SkillType::BattleDamage, TargetType::Opposite, 30, nothing, 30, 70},
        {"a blow at a sure dodger, as skills cannot be dodged", SkillType::BattleDamage,
         TargetType::Opposite, 30,
         [](auto&, auto&, BattleUnit& theirs) { theirs.AddBuff(DodgeRate, 2, 1); }, 30, 70},
        {"a blow at skill armour", SkillType::BattleDamage, TargetType::Opposite, 30,
         [](auto&, auto&, BattleUnit& theirs) { theirs.AddBuff(BeSkillDamagedDown, 0.5, 1); }, 15,
         85},
        {"a blow of a strengthened skill", SkillType::BattleDamage, TargetType::Opposite, 30,
         [](BattleUnit& ours, auto&, auto&) { ours.AddBuff(SkillDamageUp, 2, 1); }, 60, 40},
        {"a blow at a shield", SkillType::BattleDamage, TargetType::Opposite, 30,
         [](auto&, auto&, BattleUnit& theirs) { theirs.AddShield(25); }, 5, 95},
        {"a heal", SkillType::BattleHeal, TargetType::SelfOthers, 30,
         [](auto&, BattleUnit& ally, auto&) { ally.AddHp(-50); }, -30, 80},
        {"a heal beyond the top", SkillType::BattleHeal, TargetType::SelfOthers, 80,
         [](auto&, BattleUnit& ally, auto&) { ally.AddHp(-50); }, -80, 100},
        {"a heal of a weakened healer", SkillType::BattleHeal, TargetType::SelfOthers, 30,
         [](BattleUnit& ours, BattleUnit& ally, auto&) {
             ally.AddHp(-50);
             ours.AddBuff(HealDownRate, 0.5, 1);
         },
         -15, 65},
        {"a revival", SkillType::BattleRevive, TargetType::SelfDeath, 0.4,
         [](auto&, BattleUnit& ally, auto&) { ally.AddHp(-100); }, -40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The first skill entry is checked, so each case needs an empty log as well as new units.
        fight = Fight();
        BattleUnit& ours = Left(0);
        BattleUnit& ally = Left(1);
        BattleUnit& theirs = Right(0);
        c.set(ours, ally, theirs);
        Teach(ours, c.skill, Trigger::BattleStart, c.target, c.value);
        Win();
        const auto entries = Entries(BattleActionType::SkillAttack);
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries[0].damage, c.change);
        EXPECT_EQ(entries[0].hp, c.hpAfter);
    }
}

TEST_F(FightRules, ABlowAnsweredOrRepeatedChangesHitPointsAsOftenAsItLands) {
    {
        SCOPED_TRACE("a blow at one who strikes back with half its attack");
        BattleUnit& ours = Left(0);
        BattleUnit& theirs = Right(0);
        theirs.AddBuff(BuffType::SkillDamageAttackBack, 0.5, 1000);
        Teach(ours, SkillType::BattleDamage, Trigger::BattleStart, TargetType::Opposite, 30);
        Win();
        const auto answers = Entries(BattleActionType::SkillAttackBack);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].target, &ours);
        // The answer is half the answering unit's attack, 10 x 0.5 = 5, and not half of the 30
        // that it took.
        EXPECT_EQ(answers[0].damage, 5);
        EXPECT_EQ(answers[0].hp, 95);
    }
    for (const bool isStrengthened : {false, true}) {
        SCOPED_TRACE(isStrengthened ? "a blow that lands twice on one with a boon" : "without");
        fight = Fight();
        BattleUnit& ours = Left(0);
        BattleUnit& theirs = Right(0);
        if (isStrengthened) theirs.AddBuff(BuffType::AttackUp, 2, 1000);
        Teach(ours, SkillType::BattleDamage, Trigger::BattleStart, TargetType::Opposite, 30,
              {"201#1"});
        Win();
        const auto blows = Entries(BattleActionType::SkillAttack);
        ASSERT_EQ(blows.size(), isStrengthened ? 2u : 1u);
        EXPECT_EQ(blows.back().hp, isStrengthened ? 40 : 70);
    }
}

TEST_F(FightRules, ARaisedTopRaisesHitPointsAndOnlyAHitBringsThemDownToALowerOne) {
    BattleUnit& unit = Left(0);
    unit.AddBuff(BuffType::MaxHpRate, 1.5, 2);
    EXPECT_EQ(unit.GetMaxHp(), 150);
    // Raising the maximum by 50 gives 50 hit points along with it, but removing the buff lowers
    // the maximum alone. The next hit takes 150 to 140, and only then is the excess cut to 100.
    EXPECT_EQ(unit.GetHp(), 150);
    unit.RemoveBuff(BuffType::MaxHpRate);
    EXPECT_EQ(unit.GetMaxHp(), 100);
    EXPECT_EQ(unit.GetHp(), 150);
    EXPECT_EQ(Hit(unit, 10, Right(0)), 10);
    EXPECT_EQ(unit.GetHp(), 100);

    // Running out in a tick is not being removed: the top stays raised.
    unit.AddBuff(BuffType::MaxHpRate, 2, 1);
    unit.ApplyBuffEffect();
    EXPECT_EQ(unit.GetMaxHp(), 200);
    EXPECT_EQ(unit.GetHp(), 200);
}
