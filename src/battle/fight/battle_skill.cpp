/*
 * Decides when a unit's skill goes off and carries out what it does. The handlers compare the
 * moment with the skill's trigger and call ReleaseSkill, which picks targets, applies the effect,
 * lets counterattacks follow, tells the fight so that other skills may answer, and reports swaps
 * and links last. Effects change units directly and write to the fight's log, where a buff is
 * noted on whichever entry is newest.
 */
#include "battle/fight/battle_skill.h"

#include "battle/fight/battle_unit.h"
#include "battle/fight/fight.h"
#include "battle/fight/fight_trace.h"
#include "cards/card.h"
#include "cards/skill/card_skill.h"

namespace {

using Trigger = SkillTriggerType;

// ApplyBuffEffect takes one off a buff's rounds at each tick, so this many will not run out within
// a fight.
constexpr int kForever = std::numeric_limits<int>::max();

std::optional<ReleaseTriggers> TriggersAnswering(SkillType type) {
    switch (type) {
        case SkillType::BattleDamage:
            return {{Trigger::SelfTeamReleaseDamageSkill, Trigger::DamageSkillAdd}};
        case SkillType::BattleHeal:
        case SkillType::BattleHealPowerHp:
            return {{Trigger::SelfTeamReleaseHealSkill, Trigger::HealSkillAdd}};
        case SkillType::BattleAttakcUp:
        case SkillType::BattleBuff:
            return {{Trigger::SelfTeamReleaseBuffSkill, Trigger::BuffSkillAdd}};
        case SkillType::BattleDeBuff:
            return {{Trigger::SelfTeamReleaseDeBuffSkill, Trigger::DeBuffSkillAdd}};
        default: return std::nullopt;
    }
}

}  // namespace

BattleSkill::BattleSkill(Fight& fight, std::shared_ptr<CardSkill> cardSkill, BattleUnit& owner)
    : fight(fight), cardSkill(std::move(cardSkill)), owner(owner) {}

int BattleSkill::GetId() const {
    return cardSkill->GetId();
}
bool BattleSkill::HasTrigger(Trigger trigger) const {
    return cardSkill->GetTriggerType() == trigger;
}

void BattleSkill::ReleaseOnceOn(Trigger trigger) {
    if (HasTrigger(trigger) && releseCount == 0) ReleaseSkill();
}

void BattleSkill::OnFightPrepare() {
    nextReleaseHpPercent = 1.0f - cardSkill->GetTriggerData();
    ReleaseOnceOn(Trigger::BattlePrepare);
}

void BattleSkill::OnFightStart() {
    ReleaseOnceOn(Trigger::BattleStart);
}

void BattleSkill::OnRoundStart(int round) {
    const float threshold = cardSkill->GetTriggerData();
    const CardEffect& effects = cardSkill->GetEffects();
    switch (cardSkill->GetTriggerType()) {
        case Trigger::BattleRound:
            if (threshold == static_cast<float>(round)) ReleaseOnceOn(Trigger::BattleRound);
            break;
        // With a threshold of 0.5 and a maximum of 1000, the first release needs a living owner
        // below 500 hit points. A release count of 3 then gives two more, at the next two round
        // starts, even if the owner has been healed or has fallen.
        case Trigger::HpLowPercent:
            // Once set off, it goes on round after round whatever the hit points do.
            if (releseCount > 0 ? releseCount < effects.GetCanReleaseCount()
                                : owner.IsAlive() && owner.GetHp() < owner.GetMaxHp() * threshold) {
                ReleaseSkill();
            }
            break;
        case Trigger::HpLowChangedPercent:
            // At most one step is taken per round start. With trigger data of 0.25 the marks are
            // 75%, 50% and 25%: a fall from full to 40% releases now, and again at the next round
            // start if the owner is still at or below half.
            if (owner.IsAlive() && owner.GetHp() <= nextReleaseHpPercent * owner.GetMaxHp()) {
                ReleaseSkill();
                nextReleaseHpPercent -= threshold;
            }
            break;
        case Trigger::OneDeathAndHpAbove: {
            // Asking may draw a number, so it comes first whatever the hit points are.
            const Targets targets =
                fight.GetSkillTargets(&owner, cardSkill->GetTargetType(), GetId());
            // The list only shows that somebody can be chosen, as ReleaseSkill asks for its own.
            // The cost comes off first: 0.1 of a 2000 maximum is 200 hit points.
            if (owner.GetHp() > owner.GetMaxHp() * threshold && !targets.empty()) {
                owner.AddHp(-effects.GetParam(BuffType::HpCostPercent) * owner.GetMaxHp());
                ReleaseSkill();
            }
            break;
        }
        default: break;
    }
}

void BattleSkill::OnUnitDeath(const BattleUnit& unit) {
    if (&unit == &owner) ReleaseOnceOn(Trigger::Death);
    // The owner counts as its own ally, so its own death also sets off SelfOneDeath. Unlike Death,
    // these two triggers are not limited to one release.
    const bool isAlly = unit.IsMine() == owner.IsMine();
    if (HasTrigger(isAlly ? Trigger::SelfOneDeath : Trigger::OppositeOneDeath)) ReleaseSkill();
}

// An answer by team keeps this skill's own target type, while an answer by owner takes that of the
// released skill. A skill is kept from answering itself by the identity check in the second case
// and by isReleasing in the first.
void BattleSkill::OnRelease(ReleaseTriggers triggers, const BattleUnit& unit,
                            const CardSkill& skill) {
    if (HasTrigger(triggers.byTeam) && unit.IsMine() == owner.IsMine()) ReleaseSkill();
    if (HasTrigger(triggers.byOwner) && &unit == &owner && &skill != cardSkill.get()) {
        ReleaseSkill(skill.GetTargetType());
    }
}

void BattleSkill::ReleaseSkill() {
    ReleaseSkill(cardSkill->GetTargetType());
}

void BattleSkill::ReleaseSkill(TargetType skillTargetType) {
    // Skills that answer each other would otherwise never stop.
    if (std::exchange(isReleasing, true)) return;
    // Counted before targets are looked up, so a release that finds nobody still uses up a
    // once-only skill.
    ++releseCount;
    const SkillType type = cardSkill->GetSkillType();
    const Targets targets = fight.GetSkillTargets(&owner, skillTargetType, GetId());
    for (BattleUnit* target : targets) ApplyTo(*target);
    // Counterattacks wait until every target has been hit. Taken one by one, they could fell the
    // owner or change its state before the later targets took their damage.
    if (type == SkillType::BattleDamage) {
        for (BattleUnit* target : targets) TakeCounterattack(*target);
    }
    // Answers run while isReleasing is still set: if A sets off B and B would set off A again,
    // that second release of A returns at once.
    if (const auto triggers = TriggersAnswering(type))
        fight.OnRelease(*triggers, owner, *cardSkill);
    ReportSwapAndLinks(targets);
    isReleasing = false;
}

void BattleSkill::ReportSwapAndLinks(const Targets& targets) {
    const auto addEntry = [&](BattleActionType type) -> BattleActionVo& {
        BattleActionVo& action = fight.log.AddAction(type);
        action.actor = &owner;
        action.attackIsLeft = owner.IsMine();
        action.attackIndex = owner.IndexPos;
        action.skillId = GetId();
        action.skillType = cardSkill->GetSkillType();
        return action;
    };
    if (cardSkill->GetEffects().HasSwapCard()) {
        const auto slots = fight.SwapCard(owner);
        addEntry(BattleActionType::SkillSwapCard).swappedSlots = slots;
    }
    if (cardSkill->GetEffects().HasLinkTogother()) {
        for (BattleUnit* target : targets) {
            BattleActionVo& action = addEntry(BattleActionType::SkillLinkTogother);
            action.target = target;
            action.targetIndex = target->IndexPos;
        }
    }
}

void BattleSkill::ApplyTo(BattleUnit& target) {
    const double value = cardSkill->GetValue();
    const auto bless = [&](const char* what, BuffType type, int rounds) {
        // The entry comes first so that the buff and the extra effects are noted on it rather than
        // on an earlier one.
        AddSkillAction(target);
        if (type != BuffType::None) target.AddBuff(type, value, rounds);
        Trace(what, target, value);
        AddExtraEffects(target);
    };
    switch (cardSkill->GetSkillType()) {
        case SkillType::BattleDamage: return Damage(target);
        // Equipment heals by a share of the target's own maximum, so 0.2 of 5000 gives 1000; a
        // card's skill goes through its owner's GetHealHp instead.
        case SkillType::BattleHeal:
            return Heal(target,
                        cardSkill->IsEquip() ? target.GetMaxHp() * value : owner.GetHealHp(value));
        case SkillType::BattleHealPowerHp:
            return Heal(target, cardSkill->IsEquip() ? target.GetPower() * value
                                                     : owner.GetHealHp(target.GetPower() * value));
        case SkillType::BattleRevive: return Revive(target);
        case SkillType::BattleShield: return Shield(target);
        case SkillType::SelfBattleAttakcUpAndInherite: return PassOn(target);
        case SkillType::BattleAttakcUp:
            return bless("Skill提高战力*", BuffType::AttackUp, CardEffect::kWholeBattle);
        case SkillType::BattleDodge: return bless("Skill获得闪避*", BuffType::DodgeRate, kForever);
        case SkillType::BattleBuff: return bless("Skill增益buff*", BuffType::None, 0);
        case SkillType::BattleDeBuff: return bless("Skill减弱*", BuffType::None, 0);
        case SkillType::BattleProtect:
            target.AddProtect(1);
            return bless("Skill免疫伤害护盾*", BuffType::None, 0);
        default: return;
    }
}

void BattleSkill::Damage(BattleUnit& target) {
    // The log keeps entries in a deque, so this reference survives the entry that a repeated hit
    // appends. The shields are read last and show what both hits left.
    BattleActionVo& action = Hit(target);
    AddExtraEffects(target, BuffType::UpEffectDamageOnce, [&] { Hit(target); });
    action.shield = target.GetShield();
    action.hpShield = target.GetHpShield();
}

BattleActionVo& BattleSkill::Hit(BattleUnit& target) {
    const double attack = owner.GetSkillDamage(cardSkill->GetValue());
    // Written before the blow, so that a stun dealt back by the target's AttackStun is noted here.
    // SetTarget runs again afterwards to take down the hit points left.
    BattleActionVo& action = AddSkillAction(target);
    action.damage = target.OnAttacked(attack, owner, BattleDamageType::Skill, action);
    action.SetTarget(target);
    Trace("Skill伤害*", target, action.damage);
    return action;
}

void BattleSkill::TakeCounterattack(BattleUnit& target) {
    // Looked up after the extra effects, so a buff they have just cleared does not answer. Its
    // value is a share: 0.5 of a normal attack of 300 strikes with 150.
    const Buff* counter = target.GetBuff(BuffType::SkillDamageAttackBack);
    if (!counter || !target.IsAlive() || !owner.IsAlive()) return;
    TRACE_FIGHT("Attack Back:{}-->{}", target.GetName(), owner.GetName());
    fight.Strike(target, owner, target.GetNoramlAttack() * counter->value,
                 BattleActionType::SkillAttackBack);
}

void BattleSkill::Heal(BattleUnit& target, double amount) {
    // Hit points rise before the entry is made, so it shows the result. The entry holds the full
    // amount even where the maximum cut it short: 500 given to a unit 100 short of full is written
    // as -500.
    target.AddHp(amount);
    Trace("Skill治疗*", target, amount);
    BattleActionVo& action = AddSkillAction(target);
    action.damage = -amount;
    action.statisticsHeal = amount;
    AddExtraEffects(target, BuffType::UpEffectHealDouble, [&] {
        target.AddHp(amount);
        action.SetTarget(target);
        action.damage -= amount;
        action.statisticsHeal += amount;
    });
}

void BattleSkill::Revive(BattleUnit& target) {
    const double amount = target.GetMaxHp() * cardSkill->GetValue();
    const double restored = target.AddHp(amount);
    // Raised before the loop below, so the extra effects are applied once at the first revival and
    // twice at the second.
    ++target.ReviveCount;
    Trace("Skill复活*", target, amount);
    BattleActionVo& action = AddSkillAction(target);
    action.damage = -restored;
    action.statisticsHeal = restored;
    for (int life = 0; life < target.ReviveCount; ++life) AddExtraEffects(target);
}

void BattleSkill::Shield(BattleUnit& target) {
    const double amount = cardSkill->GetValue() * (cardSkill->IsEquip() ? target.GetMaxHp() : 1);
    target.AddShield(amount);
    Trace("Skill护盾*", target, amount);
    AddSkillAction(target).damage = -amount;
    AddExtraEffects(target);
}

void BattleSkill::PassOn(BattleUnit& heir) {
    // A unit that already holds the skill gets nothing, neither the shield nor the strength.
    if (heir.HasSkill(GetId())) return;
    const double shield =
        cardSkill->GetEffects().GetParam(BuffType::MaxHpShield) * owner.GetMaxHp();
    heir.AddHpShield(shield);
    Trace("Skill获得hp护盾*", heir, shield);
    AddSkillAction(heir).damage = -shield;

    // A fixed amount, taken from the owner's power at this moment: 0.3 of 1000 adds 300 to the
    // heir's normal attack.
    const double strength = cardSkill->GetValue() * owner.GetPower();
    heir.AddBuff(BuffType::AttackValueUp, strength, kForever);
    heir.AddSkill(std::make_shared<CardSkill>(*heir.GetCard(), GetId(), cardSkill->GetLevelCfgId(),
                                              cardSkill->GetBuildingIdOrType()));
    Trace("Skill获得传承*", heir, strength);
}

void BattleSkill::AddExtraEffects(BattleUnit& target, BuffType repeatOn,
                                  const std::function<void()>& again) {
    const CardEffect& effects = cardSkill->GetEffects();
    // Effects work in their listed order, so a ClearUpEffect ahead of a repeat can leave HasUpBuff
    // false and stop it.
    for (const EffectBuff& effect : effects.GetAllBuff()) {
        if (!effects.CheckCanAddEffect()) continue;
        switch (effect.type) {
            case BuffType::Stun: target.SetStunRound(); break;
            case BuffType::ClearUpEffect: target.ClearUpBuff(); break;
            case BuffType::ClearImmunityClearUpEffect:
                target.RemoveBuff(BuffType::ImmunityClearUpEffect);
                break;
            case BuffType::UpEffectDamageOnce:
            case BuffType::UpEffectHealDouble:
                if (effect.type == repeatOn && target.HasUpBuff()) again();
                break;
            default: target.AddBuff(effect.type, ValueOf(effect), effect.roundCount);
        }
    }
    fight.log.NoteMaxHp(target);
}

double BattleSkill::ValueOf(const EffectBuff& effect) const {
    // The amount is fixed when the effect is applied: a value of 0.4 with 1000 power gives 400 a
    // round, whatever the owner's power becomes later.
    const bool followsPower =
        effect.type == BuffType::HealSkillWithAttackHeal ||
        (effect.type == BuffType::DamageSkillWithBlood && cardSkill->IsEquip());
    return followsPower ? cardSkill->GetValue() * owner.GetPower() : effect.value;
}

BattleActionVo& BattleSkill::AddSkillAction(BattleUnit& target) {
    BattleActionVo& action = fight.log.AddAction(BattleActionType::SkillAttack);
    action.SetActor(owner);
    action.SetTarget(target);
    action.skillId = GetId();
    action.skillType = cardSkill->GetSkillType();
    return action;
}

void BattleSkill::Trace(const char* what, const BattleUnit& target, double amount) const {
    TRACE_FIGHT("{}{}:{}-->{}:{}", what, GetId(), owner.GetName(), target.GetName(), amount);
}
