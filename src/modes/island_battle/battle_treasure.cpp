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

BattleTreasure::BattleTreasure(int id)
    : id(id), cfg(IsLandTreasureCfgMgr::Instance().GetDataByID(id)) {}

std::string BattleTreasure::GetName() const {
    return cfg ? Localization::Get(cfg->name) : std::string();
}

std::string BattleTreasure::GetDescription() const {
    if (!cfg) return {};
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
    return cfg ? SkillTriggerType{cfg->triggerType} : SkillTriggerType::None;
}

TargetType BattleTreasure::GetTargetType() const {
    return cfg ? TargetType{cfg->targetType} : TargetType::SelfAll;
}

BuffType BattleTreasure::GetBuffType() const {
    return cfg ? BuffType{ToInt(cfg->buffType)} : BuffType::None;
}

const std::string& BattleTreasure::GetHitEffectRes() const {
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

TreasureHook BattleTreasure::Hook() const {
    return {GetTriggerType(),
            [treasure = *this](Fight& fight) { treasure.AddTreasureEffect(fight); }};
}

void BattleTreasure::AddTreasureEffect(Fight& fight) const {
    if (!cfg || IsPassive()) return;
    for (BattleUnit* target : fight.GetSkillTargets(nullptr, GetTargetType())) {
        const std::optional<double> recorded = AddEffect(*target);
        if (!recorded) return;
        AddAction(fight, *target, *recorded);
        Log::Info("Treasure {} on {}: {}", GetName(), target->GetName(), *recorded);
    }
}

std::optional<double> BattleTreasure::AddEffect(BattleUnit& target) const {
    const double value = cfg->value;
    switch (GetSkillType()) {
        case SkillType::BattleDamage: {
            const double amount = target.GetMaxHp() * value;
            target.AddHp(-amount);
            return amount;
        }
        case SkillType::BattleAttakcUp:
            target.AddBuff(BuffType::AttackUp, value, kWholeFight);
            return value;
        case SkillType::BattleHeal: {
            const double amount = target.GetMaxHp() * value;
            target.AddHp(amount);
            return -amount;
        }
        case SkillType::BattleShield: {
            // A whole-number kind bases the shield on power; below 1 it is the hit points.
            const double base =
                GetBuffType() != BuffType::None ? target.GetPower() : target.GetMaxHp();
            target.AddShield(base * value);
            return base * value;
        }
        case SkillType::BattleBuff: target.AddBuff(GetBuffType(), value, kWholeFight); return value;
        case SkillType::BattleProtect: target.AddProtect(ToInt(value)); return ToInt(value);
        case SkillType::BattleDodge:
            target.AddBuff(BuffType::DodgeRate, value, kWholeFight);
            return value;
        default: return std::nullopt;
    }
}

void BattleTreasure::AddAction(Fight& fight, BattleUnit& target, double damage) const {
    BattleActionVo& action = fight.log.AddAction(BattleActionType::Treasure);
    // A relic strikes from the player's side, from the first place.
    action.attackIsLeft = true;
    action.attackIndex = 0;
    action.SetTarget(target);
    action.damage = damage;
    action.skillId = id;
    action.skillType = GetSkillType();
}
