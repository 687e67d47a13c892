#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cards/skill/skill_types.h"

class BattleUnit;
class CardSkill;
class Fight;
struct BattleActionVo;
struct EffectBuff;

/// The triggers that answer the release of one family of skills: damage, heal, buff or debuff.
struct ReleaseTriggers {
    SkillTriggerType byTeam;   ///< Anyone on the side released one.
    SkillTriggerType byOwner;  ///< The unit itself did; the answer follows onto the same targets.
};

/// One skill of one unit in one fight. It is told of every moment that might set it off, also when
/// its owner has fallen, and releases itself when its trigger says so.
class BattleSkill {
public:
    BattleSkill(Fight& fight, std::shared_ptr<CardSkill> cardSkill, BattleUnit& owner);

    int GetId() const;

    void OnFightPrepare();
    void OnFightStart();
    void OnRoundStart(int round);
    void OnUnitDeath(const BattleUnit& unit);
    void OnRelease(ReleaseTriggers triggers, const BattleUnit& unit, const CardSkill& skill);

private:
    using Targets = std::vector<BattleUnit*>;

    bool HasTrigger(SkillTriggerType trigger) const;
    void ReleaseOnceOn(SkillTriggerType trigger);
    void ReleaseSkill();
    void ReleaseSkill(TargetType skillTargetType);
    void ApplyTo(BattleUnit& target);
    void ReportSwapAndLinks(const Targets& targets);

    void Damage(BattleUnit& target);
    BattleActionVo& Hit(BattleUnit& target);
    void TakeCounterattack(BattleUnit& target);
    void Heal(BattleUnit& target, double amount);
    void Revive(BattleUnit& target);
    void Shield(BattleUnit& target);
    void PassOn(BattleUnit& heir);

    /// `again` is called for an entry of type `repeatOn` when the target holds an up-buff.
    void AddExtraEffects(BattleUnit& target, BuffType repeatOn = BuffType::None,
                         const std::function<void()>& again = nullptr);
    double ValueOf(const EffectBuff& effect) const;
    BattleActionVo& AddSkillAction(BattleUnit& target);
    void Trace(const char* what, const BattleUnit& target, double amount) const;

    Fight& fight;
    std::shared_ptr<CardSkill> cardSkill;
    BattleUnit& owner;
    int releseCount = 0;
    double nextReleaseHpPercent = 0;
    bool isReleasing = false;
};
