/*
 * Plays a whole fight in one call and writes it to the log. StartFight seeds the draws, fixes the
 * order of turns, lets treasures and skills open, then runs rounds until a side has nobody alive
 * or the rounds run out. A unit that is felled carries a flag, and CheckBattleUnitDeath settles
 * the flags between the phases of a round, so deaths take effect at set points.
 */
#include "battle/fight/fight.h"

#include "base/numbers.h"
#include "battle/fight/battle_skill.h"
#include "battle/fight/battle_unit.h"
#include "battle/fight/fight_trace.h"
#include "shell/tools.h"

namespace {

constexpr int kPrepareRound = -1;
constexpr int kStartRound = 0;

}  // namespace

template <class Visit>
void Fight::ForEachTreasure(Visit visit) {
    if (!expedition) return;
    for (const std::shared_ptr<const FightTreasure>& treasure : expedition->battleTreasures) {
        visit(*treasure);
    }
}

// Goes through the units in turn order without asking whether they are alive, so a fallen unit's
// skills are told too.
template <class Visit>
void Fight::ForEachSkill(Visit visit) {
    for (BattleUnit* unit : allUnits) {
        // A skill that is inherited during the walk joins in from the next one.
        const auto& skills = unit->GetAllBattleSkills();
        for (size_t i = 0, count = skills.size(); i < count; ++i) visit(*skills[i]);
    }
}

bool Fight::StartFight(int seed, bool isLeftFirstAttack) {
    Tools::SetCostomRandSeed(seed);
    log.Init(myUnits, oppositeUnits, seed);
    allUnits.clear();
    for (bool isLeft : {isLeftFirstAttack, !isLeftFirstAttack}) {
        for (const auto& unit : isLeft ? myUnits : oppositeUnits) {
            if (!unit) continue;
            allUnits.push_back(unit.get());
            // Reading the hit points rounds them, so it must not depend on the trace being on.
            const double hp = unit->GetHp();
            TRACE_FIGHT("{}HP:{} Power:{}", unit->GetName(), hp, unit->GetPower());
        }
    }

    log.SetRound(kPrepareRound);
    ForEachSkill([](BattleSkill& skill) { skill.OnFightPrepare(); });
    log.SetRound(kStartRound);
    ForEachTreasure([&](const FightTreasure& treasure) { treasure.OnFightStart(*this); });
    ForEachSkill([](BattleSkill& skill) { skill.OnFightStart(); });

    std::optional<bool> result;
    for (int round = 1; round <= kMaxRounds && !result; ++round) result = FightRound(round);

    ForEachTreasure([&](const FightTreasure& treasure) { treasure.OnFightEnd(*this); });
    log.SetResult(result.value_or(false));
    return log.Info().isWin;
}

std::optional<bool> Fight::FightRound(int round) {
    log.SetRound(round);
    TRACE_FIGHT("Round:{}", round);
    // Settles units felled during the opening, which makes no check of its own.
    CheckBattleUnitDeath();
    ForEachSkill([&](BattleSkill& skill) { skill.OnRoundStart(round); });
    CheckBattleUnitDeath();
    // BattleRound takes the front of the enemy list unasked, so both sides must have someone alive
    // by here.
    if (const std::optional<bool> result = CheckIsBattleEnd()) return result;

    BattleRound();
    // Comes before the buffs run, so a unit kept alive by SurvivesDeath is back above 0 and has
    // its buffs applied too.
    CheckBattleUnitDeath();
    for (BattleUnit* unit : allUnits) {
        if (unit->IsAlive()) unit->ApplyBuffEffect();
    }
    CheckBattleUnitDeath();
    return CheckIsBattleEnd();
}

Fight::Units Fight::Living(const BattleSide& side) {
    Units living;
    for (const auto& unit : side) {
        if (unit && unit->IsAlive()) living.push_back(unit.get());
    }
    return living;
}

/// All blows of a round fall at once: whoever stood at its start strikes, and can be struck.
void Fight::BattleRound() {
    Units turns = allUnits;
    std::erase_if(turns, [](BattleUnit* unit) { return !unit->IsAlive(); });
    Units left = Living(myUnits);
    Units right = Living(oppositeUnits);

    for (BattleUnit* unit : turns) {
        if (unit->IsStun()) continue;
        Units& enemies = unit->IsMine() ? right : left;
        // Sorts the shared list in place, so the next striker on this side starts from the order
        // left here, which can decide near ties.
        SortByReach(enemies, unit->IndexPos);
        const auto attack = [&](BattleUnit& target) {
            Strike(*unit, target, unit->GetNoramlAttack(), BattleActionType::NormalAttack);
        };
        if (!enemies.front()->GetBuff(BuffType::LinkTogother)) {
            attack(*enemies.front());
            continue;
        }
        // The living are gathered afresh, so a linked unit felled earlier in the round is passed
        // over. With slots 1, 2 and 4 linked and slot 1 nearest, all three are struck in slot
        // order.
        for (BattleUnit* enemy : Living(unit->IsMine() ? oppositeUnits : myUnits)) {
            if (enemy->GetBuff(BuffType::LinkTogother)) attack(*enemy);
        }
    }
}

void Fight::Strike(BattleUnit& attacker, BattleUnit& target, double attack, BattleActionType kind) {
    const double hpBefore = target.GetHp();
    BattleActionVo& action = log.AddAction(kind);
    action.damage = target.OnAttacked(attack, attacker, BattleDamageType::Normal, action);
    action.SetActor(attacker);
    action.SetTarget(target);
    TRACE_FIGHT("Attack:{}({})-->{}({}-->{})", attacker.GetName(), action.damage, target.GetName(),
                hpBefore, action.hp);
}

void Fight::CheckBattleUnitDeath() {
    for (BattleUnit* unit : allUnits) {
        // The flag is cleared first, so one fall is settled once. If the answers below fell
        // another unit, it is settled in this same walk when it comes later in the turn order,
        // otherwise at the next check.
        if (!std::exchange(unit->DeathInCurRound, false) || SurvivesDeath(*unit)) continue;
        ForEachSkill([&](BattleSkill& skill) { skill.OnUnitDeath(*unit); });
        ForEachTreasure([&](const FightTreasure& treasure) { treasure.OnUnitDeath(*this, *unit); });
        unit->ClearAllBuff();
    }
}

bool Fight::SurvivesDeath(BattleUnit& unit) {
    if (const Buff* lastStand = unit.GetBuff(BuffType::TriggerDeathImmunity)) {
        // Copied out because removing the buff blanks the entry that lastStand points to. A value
        // of 2 becomes two rounds of DeathImmunity, and the lookup below finds it at once, so this
        // very fall is survived.
        const double rounds = lastStand->value;
        unit.RemoveBuff(BuffType::TriggerDeathImmunity);
        unit.AddBuff(BuffType::DeathImmunity, rounds, ToInt(rounds));
        TRACE_FIGHT("{}添加死亡免疫buff round{}", unit.GetName(), rounds);
    }
    const Buff* immunity = unit.GetBuff(BuffType::DeathImmunity);
    if (!immunity) return false;

    unit.AddHp(1);
    log.NoteSurvival(unit);
    TRACE_FIGHT("{}死亡免疫中{}", unit.GetName(), immunity->RoundCount);
    return true;
}

std::optional<bool> Fight::CheckIsBattleEnd() const {
    // Asked first, so when both sides are wiped out together the left side wins.
    if (Living(oppositeUnits).empty()) return true;
    if (Living(myUnits).empty()) return false;
    return std::nullopt;
}

void Fight::OnRelease(const ReleaseTriggers& triggers, const BattleUnit& unit,
                      const CardSkill& skill) {
    if (unit.IsMine()) {
        // A debuff answers no relic.
        switch (triggers.byTeam) {
            case SkillTriggerType::SelfTeamReleaseDamageSkill:
                ForEachTreasure([&](const FightTreasure& t) { t.OnReleaseDamangeSkill(*this); });
                break;
            case SkillTriggerType::SelfTeamReleaseHealSkill:
                ForEachTreasure([&](const FightTreasure& t) { t.OnReleaseHealSkill(*this); });
                break;
            case SkillTriggerType::SelfTeamReleaseBuffSkill:
                ForEachTreasure([&](const FightTreasure& t) { t.OnReleaseBuffSkill(*this); });
                break;
            default: break;
        }
    }
    ForEachSkill([&](BattleSkill& other) { other.OnRelease(triggers, unit, skill); });
}

// From slot 2 the enemies in 1 and 3 change places. At an edge or beside an empty slot the facing
// slot stands in: from slot 0 it is 0 and 1 that swap. With both neighbours missing the two slots
// are equal and nothing moves.
std::pair<int, int> Fight::SwapCard(const BattleUnit& releaseUnit) {
    BattleSide& enemies = releaseUnit.IsMine() ? oppositeUnits : myUnits;
    const auto neighbour = [&](int step) {
        const int slot = std::clamp(releaseUnit.IndexPos + step, 0, kSlots - 1);
        return enemies[slot] ? slot : releaseUnit.IndexPos;
    };
    const int first = neighbour(-1);
    const int second = neighbour(+1);
    std::swap(enemies[first], enemies[second]);
    for (int slot : {first, second}) {
        if (enemies[slot]) enemies[slot]->IndexPos = slot;
    }
    TRACE_FIGHT("SwapCard=>{} SwapCard=?{}", second, first);
    return {first, second};
}
