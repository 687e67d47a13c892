/*
 * Wraps one treasure row of the config tables and carries out its effect in a fight. The fight
 * calls the moment methods, and each passes its trigger to one shared check, which lets the effect
 * through only when the row names that trigger. The effect then goes to each unit the fight
 * returns for the row's target type, and every application is written to the fight's log. Nothing
 * here changes the treasure itself, so the same one can act many times in a fight.
 */
#include "modes/island_battle/battle_treasure.h"

#include <climits>

#include "base/log.h"
#include "base/numbers.h"
#include "battle/fight/battle_unit.h"
#include "config/battle_tables.h"
#include "config/localization.h"
#include "shell/res_mgr.h"

namespace {

/// A relic's buff lasts the whole fight.
constexpr int kWholeFight = INT_MAX;

}  // namespace

// The id is kept even when the table has no such row; the row pointer is then null, and every
// getter below answers with a neutral value instead of reading it.
BattleTreasure::BattleTreasure(int id)
    : id(id), cfg(IsLandTreasureCfgMgr::Instance().GetDataByID(id)) {}

std::string BattleTreasure::GetName() const {
    return cfg ? Localization::Get(cfg->name) : std::string();
}

std::string BattleTreasure::GetDescription() const {
    if (!cfg) return {};
    // Only values strictly above 1 count as factors: 1.5 reads 50%, while exactly 1 reads 100%.
    const double value = cfg->value > 1 ? cfg->value - 1.0 : cfg->value;
    return Localization::Format(cfg->description, fmt::format("{}%", RoundToInt(value * 100)));
}

const Sprite* BattleTreasure::GetIconSprite() const {
    return cfg ? ResMgr::GetTreasureIcon(cfg->icon) : nullptr;
}

float BattleTreasure::GetValue() const {
    return cfg ? cfg->value : 0;
}

Quality BattleTreasure::GetQuality() const {
    return cfg ? Quality{cfg->quanlity} : Quality::None;
}

SkillType BattleTreasure::GetSkillType() const {
    return cfg ? SkillType{cfg->type} : SkillType::None;
}

SkillTriggerType BattleTreasure::GetTriggerType() const {
    // A missing row answers None, which makes the treasure passive, so no fight moment ever
    // matches it.
    return cfg ? SkillTriggerType{cfg->triggerType} : SkillTriggerType::None;
}

TargetType BattleTreasure::GetTargetType() const {
    return cfg ? TargetType{cfg->targetType} : TargetType::SelfAll;
}

BuffType BattleTreasure::GetBuffType() const {
    return cfg ? BuffType{ToInt(cfg->buffType)} : BuffType::None;
}

const std::string& BattleTreasure::GetHitEffectRes() const {
    // The getter returns a reference, so the empty fallback has to be static to outlive the call.
    static const std::string none;
    return cfg ? cfg->hitEffectRes : none;
}

const std::string& BattleTreasure::GetHitEffectAnimationName() const {
    static const std::string none;
    return cfg ? cfg->hitEffectAnimation : none;
}

bool BattleTreasure::IsUnique() const {
    return cfg && cfg->isStack;
}

void BattleTreasure::OnFightStart(Fight& fight) const {
    ActAt(fight, SkillTriggerType::BattleStart);
}

void BattleTreasure::OnReleaseDamangeSkill(Fight& fight) const {
    ActAt(fight, SkillTriggerType::SelfTeamReleaseDamageSkill);
}

void BattleTreasure::OnReleaseHealSkill(Fight& fight) const {
    ActAt(fight, SkillTriggerType::SelfTeamReleaseHealSkill);
}

void BattleTreasure::OnReleaseBuffSkill(Fight& fight) const {
    ActAt(fight, SkillTriggerType::SelfTeamReleaseBuffSkill);
}

void BattleTreasure::OnUnitDeath(Fight& fight, const BattleUnit& unit) const {
    // The fallen unit only decides which trigger fires; who receives the effect still comes from
    // the row's target type.
    ActAt(fight,
          unit.IsMine() ? SkillTriggerType::SelfOneDeath : SkillTriggerType::OppositeOneDeath);
}

void BattleTreasure::OnFightEnd(Fight& fight) const {
    ActAt(fight, SkillTriggerType::BattleEnd);
}

void BattleTreasure::ActAt(Fight& fight, SkillTriggerType moment) const {
    if (GetTriggerType() == moment) AddTreasureEffect(fight);
}

void BattleTreasure::AddTreasureEffect(Fight& fight) const {
    if (!cfg || IsPassive()) return;
    // The null stands where a casting unit would go, since a treasure has none.
    for (BattleUnit* target : fight.GetSkillTargets(nullptr, GetTargetType())) {
        const std::optional<double> recorded = AddEffect(*target);
        // The skill type is the same for every target, so a type without an effect here ends the
        // loop at the first one, with nothing logged.
        if (!recorded) return;
        AddAction(fight, *target, *recorded);
        Log::Info("Treasure {} on {}: {}", GetName(), target->GetName(), *recorded);
    }
}

std::optional<double> BattleTreasure::AddEffect(BattleUnit& target) const {
    switch (GetSkillType()) {
        case SkillType::BattleDamage: return AddBattleDamage(target);
        case SkillType::BattleAttakcUp: return AddBattleAttackUp(target);
        case SkillType::BattleHeal: return AddBattleHeal(target);
        // A whole-number kind bases the shield on power; below 1 it is the hit points.
        case SkillType::BattleShield:
            return AddBattleSheild(target, GetBuffType() != BuffType::None);
        case SkillType::BattleBuff: return AddBattleBuff(target);
        case SkillType::BattleProtect: return AddBattleProtect(target);
        case SkillType::BattleDodge: return AddBattleDodge(target);
        default: return std::nullopt;
    }
}

double BattleTreasure::AddBattleDamage(BattleUnit& target) const {
    // Measured on maximum hit points, not those left, so wounds don't shrink it: 2000 at 0.2 takes
    // 400.
    const double amount = target.GetMaxHp() * cfg->value;
    target.AddHp(-amount);
    return amount;
}

double BattleTreasure::AddBattleAttackUp(BattleUnit& target) const {
    target.AddBuff(BuffType::AttackUp, cfg->value, kWholeFight);
    return cfg->value;
}

double BattleTreasure::AddBattleHeal(BattleUnit& target) const {
    const double amount = target.GetMaxHp() * cfg->value;
    target.AddHp(amount);
    // The log holds healing as negative damage: a heal of 400 is recorded as -400.
    return -amount;
}

double BattleTreasure::AddBattleSheild(BattleUnit& target, bool isPowerProtect) const {
    const double shield = (isPowerProtect ? target.GetPower() : target.GetMaxHp()) * cfg->value;
    target.AddShield(shield);
    return shield;
}

double BattleTreasure::AddBattleBuff(BattleUnit& target) const {
    // The kind of buff comes from the row here, whereas the attack and dodge effects fix their
    // own.
    target.AddBuff(GetBuffType(), cfg->value, kWholeFight);
    return cfg->value;
}

double BattleTreasure::AddBattleProtect(BattleUnit& target) const {
    // Protection takes a whole number, and the log gets the same converted value.
    target.AddProtect(ToInt(cfg->value));
    return ToInt(cfg->value);
}

double BattleTreasure::AddBattleDodge(BattleUnit& target) const {
    target.AddBuff(BuffType::DodgeRate, cfg->value, kWholeFight);
    return cfg->value;
}

void BattleTreasure::AddAction(Fight& fight, BattleUnit& target, double damage) const {
    BattleActionVo& action = fight.log.AddAction(BattleActionType::Treasure);
    // A relic strikes from the player's side, from the first place.
    action.attackIsLeft = true;
    action.attackIndex = 0;
    action.SetTarget(target);
    action.damage = damage;
    // The skill field carries the treasure's id, so the action type must be checked before looking
    // it up.
    action.skillId = id;
    action.skillType = GetSkillType();
}
