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
class BattleTreasure : public ModelBase {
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

    /// What the fight calls when the trigger comes.
    TreasureHook Hook() const;
    /// The effect, once, on every living unit that the target type names.
    void AddTreasureEffect(Fight& fight) const;

private:
    /// What the log records for the effect on one target; nothing for a type with no effect in a
    /// fight.
    std::optional<double> AddEffect(BattleUnit& target) const;
    void AddAction(Fight& fight, BattleUnit& target, double damage) const;

    int id;
    const IsLandTreasureCfg* cfg;
};
