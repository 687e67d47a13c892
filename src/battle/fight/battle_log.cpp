/*
 * Writes a fight down as a list of entries, and corrects entries already written when a later
 * effect changes their outcome. Init empties the list and takes down both teams and the seed,
 * after which entries are appended with the current round. Buff notes land on the newest entry, so
 * an action has to be added before the buffs it causes.
 */
#include "battle/fight/battle_log.h"

#include "battle/fight/battle_unit.h"
#include "cards/card.h"

namespace {

CardVoList RecordsOf(const BattleSide& side) {
    CardVoList records;
    for (const auto& unit : side)
        records.push_back(unit ? unit->GetCard()->GetSaveData() : nullptr);
    return records;
}

}  // namespace

void BattleActionVo::SetActor(BattleUnit& unit) {
    actor = &unit;
    attackIsLeft = unit.IsMine();
    attackIndex = unit.IndexPos;
    attackMaxHp = unit.GetMaxHp();
    attackHp = unit.GetHp();
}

void BattleActionVo::SetTarget(BattleUnit& unit) {
    target = &unit;
    targetIsLeft = unit.IsMine();
    targetIndex = unit.IndexPos;
    maxHp = unit.GetMaxHp();
    hp = unit.GetHp();
    shield = unit.GetShield();
    hpShield = unit.GetHpShield();
}

void BattleLog::Init(const BattleSide& left, const BattleSide& right, int randSeed) {
    actions.clear();
    myUnits = left;
    otherUnits = right;
    battleInfo = {.RandSeed = randSeed, .team1 = RecordsOf(left), .team2 = RecordsOf(right)};
}

BattleActionVo& BattleLog::AddAction(BattleActionType type) {
    return actions.emplace_back(BattleActionVo{.round = round, .actionType = type});
}

void BattleLog::AddBuff(BuffType type) {
    if (!actions.empty()) actions.back().addedBuff.push_back(type);
}

void BattleLog::RemoveBuff(BuffType type) {
    if (!actions.empty()) actions.back().removedBuff.push_back(type);
}

void BattleLog::NoteMaxHp(const BattleUnit& target) {
    BattleActionVo* entry = GetCurRoundDeathAction(target);
    if (!entry || entry->maxHp == target.GetMaxHp()) return;
    entry->maxHp = target.GetMaxHp();
    // PeekHp leaves the unit's stored hit points unrounded, which GetHp would not.
    entry->hp = target.PeekHp();
}

// Walks back from the newest entry and stops at the latest one aimed at the unit: damage of 30
// that left 0 becomes 29 leaving 1. Dodge entries met on the way, in which the unit was the
// attacker and ended at 0, are raised to 1 as well.
void BattleLog::NoteSurvival(const BattleUnit& unit) {
    for (BattleActionVo& entry : actions | std::views::reverse) {
        if (entry.actor == &unit && entry.isDodge && entry.attackHp == 0) entry.attackHp = 1;
        if (entry.target != &unit) continue;
        entry.hp = 1;
        if (entry.damage > 0) entry.damage -= 1;
        return;
    }
}

BattleActionVo* BattleLog::GetCurRoundDeathAction(const BattleUnit& unit) {
    const auto found = std::find_if(actions.rbegin(), actions.rend(),
                                    [&](const auto& action) { return action.target == &unit; });
    return found == actions.rend() ? nullptr : &*found;
}
