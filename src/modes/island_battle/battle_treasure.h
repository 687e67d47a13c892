#pragma once

#include <string>

#include "battle/fight/fight.h"
#include "cards/card_types.h"
#include "cards/skill/skill_types.h"
#include "shell/model_base.h"

struct IsLandTreasureCfg;
struct Sprite;
class BattleUnit;

/// One relic of an island run, owned or on offer. A passive one changes the rates that
/// `BattleIsland` sums; any other acts in every island fight at the moment of its trigger, on the
/// units that its target type names, and writes what it did to the fight's log.
class BattleTreasure : public ModelBase, public FightTreasure {
public:
    struct Event {};

    /// A row that has left the table makes an invalid treasure, which does nothing.
    explicit BattleTreasure(int id);

    bool IsValid() const { return cfg != nullptr; }
    int GetId() const { return id; }
    const IsLandTreasureCfg* Cfg() const { return cfg; }
    std::string GetName() const;
    /// The row's text with the size of the effect as a percentage: a factor above 1 shows what
    /// it adds, so 1.2 and 0.2 both read 20%.
    std::string GetDescription() const;
    const Sprite* GetIconSprite() const;
    float GetValue() const;
    Quality GetQuality() const;
    SkillType GetSkillType() const;
    SkillTriggerType GetTriggerType() const;
    TargetType GetTargetType() const;
    BuffType GetBuffType() const;
    const std::string& GetHitEffectRes() const;
    const std::string& GetHitEffectAnimationName() const;
    bool IsPassive() const { return GetTriggerType() == SkillTriggerType::None; }
    /// Never offered while owned, nor twice in one offer.
    bool IsUnique() const;

    // The fight's moments; each acts only for the treasure's own trigger.
    void OnFightStart(Fight& fight) const override;
    void OnReleaseDamangeSkill(Fight& fight) const override;
    void OnReleaseHealSkill(Fight& fight) const override;
    void OnReleaseBuffSkill(Fight& fight) const override;
    /// A fall on the player's side answers one trigger, on the enemy's the other.
    void OnUnitDeath(Fight& fight, const BattleUnit& unit) const override;
    void OnFightEnd(Fight& fight) const override;

    /// The effect, once, on every living unit that the target type names.
    void AddTreasureEffect(Fight& fight) const;

private:
    void ActAt(Fight& fight, SkillTriggerType moment) const;
    /// What the log records for the effect on one target; nothing for a type with no effect in a
    /// fight.
    std::optional<double> AddEffect(BattleUnit& target) const;
    void AddAction(Fight& fight, BattleUnit& target, double damage) const;

    // The effects on one target, each answering what the log records.
    double AddBattleDamage(BattleUnit& target) const;
    double AddBattleAttackUp(BattleUnit& target) const;
    double AddBattleHeal(BattleUnit& target) const;
    /// Of the unit's power, or else of its hit points.
    double AddBattleSheild(BattleUnit& target, bool isPowerProtect) const;
    double AddBattleBuff(BattleUnit& target) const;
    double AddBattleProtect(BattleUnit& target) const;
    double AddBattleDodge(BattleUnit& target) const;

    int id;
    const IsLandTreasureCfg* cfg;
};
