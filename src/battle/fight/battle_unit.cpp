/*
 * Holds one fighter's live state and works out what attacks, heals and buffs do to it. An attack
 * enters through OnAttacked: critical and dodge rolls for normal attacks, then the victim's buffs
 * and armour, then protection and shields, and what is left comes off by AddHp. Buffs act through
 * the figures computed from them and are counted down in ApplyBuffEffect. Random numbers are drawn
 * along the way, so the order of the steps matters.
 */
#include "battle/fight/battle_unit.h"

#include "base/numbers.h"
#include "battle/fight/battle_skill.h"
#include "battle/fight/fight.h"
#include "battle/fight/fight_trace.h"
#include "cards/card.h"
#include "cards/skill/card_skill.h"
#include "shell/tools.h"

namespace {

// Below this, hit points are rounded up to whole ones: 0.3 reads as 1, so a unit with something
// left does not show 0.
constexpr double kWholeHpBelow = 1000;
constexpr double kBaseCritValue = 2;
/// No armour takes more than nine tenths off a hit.
constexpr double kLeastDamageShare = 0.1;
constexpr float kLowHpShare = 0.5f;
/// The stunned unit's own round counts as one, so it misses at least one attack.
constexpr int kStunRounds = 2;

// 100 damage against 30 armour leaves 70; against 95 it leaves 10, not 5.
double ThroughArmour(double damage, double armour) {
    return std::max(damage - armour, damage * kLeastDamageShare);
}

/// Lets a shield take what it can of the damage, and answers how much that was.
double Soak(double& shield, double& damage) {
    // A shield of 30 against 100 damage ends at 0, lets 70 go on and answers 30.
    const double taken = shield > 0 ? std::min(shield, damage) : 0;
    shield -= taken;
    damage -= taken;
    return taken;
}

}  // namespace

BattleUnit::BattleUnit(Fight& fight, std::shared_ptr<Card> fighter, bool isMine, int indexPos)
    : IndexPos(indexPos),
      fight(fight),
      card(std::move(fighter)),
      isMine(isMine),
      attack(card->GetPower()),
      startMaxHp(card->GetHp()),
      startHp(fight.expedition ? card->GetSavedHp() : startMaxHp) {
    for (const auto& skill : card->GetAllUnlockedFightSkills(true)) {
        AddSkill(skill);
        if (skill->GetSubSkill()) AddSkill(skill->GetSubSkill());
    }
}

BattleUnit::~BattleUnit() = default;

std::string BattleUnit::GetName() const {
    return fmt::format("{}{}[{}]", isMine ? '#' : '@', IndexPos, card->GetName());
}

const Expedition* BattleUnit::OwnExpedition() const {
    return isMine && fight.expedition ? &*fight.expedition : nullptr;
}

double BattleUnit::PowerRate() const {
    const Expedition* expedition = OwnExpedition();
    return expedition && expedition->powerRate ? expedition->powerRate(*card) : 1;
}

double BattleUnit::GetPower() const {
    return card->GetBattlePower() * PowerRate();
}

// Stores the rounding as well as answering it: 99.2 becomes 100 for good. Use PeekHp where looking
// must not change the unit.
double BattleUnit::GetHp() {
    return curHp = PeekHp();
}

double BattleUnit::PeekHp() const {
    return curHp < kWholeHpBelow ? std::ceil(curHp) : curHp;
}

// Answers the change that really happened: 300 given to a unit at 900 of 1000 answers 100. It does
// not ask whether the unit is alive, which lets Revive raise one from 0.
double BattleUnit::AddHp(double hp) {
    if (hp == 0) return 0;
    const double before = curHp;
    UpdateHp(std::min(std::max(curHp + hp, 0.0), maxHp), maxHp);
    return curHp - before;
}

void BattleUnit::UpdateHp(double hp, double newMaxHp) {
    curHp = hp;
    maxHp = newMaxHp;
    Emit(Event::HpChanged);
}

void BattleUnit::RecalcMaxHp() {
    const double newMaxHp = card->GetHp() * Factor(BuffType::MaxHpRate);
    // A raised maximum lifts the current hit points by the same step: 600 of 1000 becomes 800 of
    // 1200. A lowered one leaves them alone.
    if (newMaxHp > maxHp) curHp += newMaxHp - maxHp;
    maxHp = newMaxHp;
}

bool BattleUnit::HasSkill(int skillId) const {
    return std::ranges::any_of(battleSkills,
                               [&](const auto& skill) { return skill->GetId() == skillId; });
}

void BattleUnit::AddSkill(std::shared_ptr<CardSkill> skill) {
    battleSkills.push_back(std::make_unique<BattleSkill>(fight, std::move(skill), *this));
}

// Without the buff this answers 1, and Bonus 0, so callers can multiply or add without asking
// first.
double BattleUnit::Factor(BuffType type) const {
    const Buff* buff = GetBuff(type);
    return buff ? buff->value : 1;
}

double BattleUnit::Bonus(BuffType type) const {
    const Buff* buff = GetBuff(type);
    return buff ? buff->value : 0;
}

void BattleUnit::AddBuff(BuffType type, double value, int round) {
    buffs.Add(type, value, round);
    if (type == BuffType::MaxHpRate) RecalcMaxHp();
    TRACE_FIGHT("{}获得Buff=>{} 值：{} round:{}", GetName(), EnumName(type), value, round);
    fight.log.AddBuff(type);
}

void BattleUnit::RemoveBuff(BuffType type) {
    if (!buffs.Remove(type)) return;
    TRACE_FIGHT("移除 {}的buff:{}", GetName(), EnumName(type));
    if (type == BuffType::MaxHpRate) RecalcMaxHp();
    fight.log.RemoveBuff(type);
}

void BattleUnit::RemoveBuffsThat(bool (Buff::*test)() const) {
    // The loop removes buffs as it goes, so it relies on Held() giving a list that removal leaves
    // intact.
    for (const Buff& buff : buffs.Held()) {
        if ((buff.*test)()) RemoveBuff(buff.type);
    }
}

void BattleUnit::ClearDeBuff() {
    RemoveBuffsThat(&Buff::IsDeBuff);
}

void BattleUnit::ClearUpBuff() {
    // Immunity saves the shields too. Protections counted by protectCount are kept either way.
    if (GetBuff(BuffType::ImmunityClearUpEffect)) return;
    RemoveBuffsThat(&Buff::IsUpBuff);
    shieldNum = hpShieldNum = 0;
}

bool BattleUnit::HasUpBuff() const {
    return std::ranges::any_of(buffs.Held(), &Buff::IsUpBuff);
}

void BattleUnit::SetStunRound() {
    if (GetBuff(BuffType::StunImmunity) || GetBuff(BuffType::StunImmunityBoss)) return;
    AddBuff(BuffType::Stun, 1, kStunRounds);
}

// One entry, made when the first thing worth showing happens, gathers the whole tick; a tick
// without such a thing writes none. Bleeding goes straight to AddHp, past shields, armour and
// dodging.
void BattleUnit::ApplyBuffEffect() {
    BattleActionVo* entry = nullptr;
    const auto report = [&]() -> BattleActionVo& {
        if (!entry) {
            entry = &fight.log.AddAction(BattleActionType::Buff);
            entry->SetTarget(*this);
        }
        // Keeping the entry up to date must not round the hit points again within the tick.
        entry->hp = PeekHp();
        return *entry;
    };
    for (const Buff& held : buffs.Held()) {
        // Counted down first but applied regardless, so a buff of 2 rounds bleeds twice and ends
        // with the second tick.
        const int roundsLeft = --buffs.Find(held.type)->RoundCount;
        if (held.type == BuffType::DamageSkillWithBlood) {
            TRACE_FIGHT("持续流血伤害 {}掉血:{} roundLeft:{}", GetName(), held.value, roundsLeft);
            AddHp(-held.value);
            report();
        } else if (held.type == BuffType::HealSkillWithAttackHeal) {
            TRACE_FIGHT("持续治疗 {}恢复血:{} roundLeft:{}", GetName(), held.value, roundsLeft);
            AddHp(held.value);
            report();
        }
        if (roundsLeft == 0) {
            // Running out is not being removed: raised hit points stay raised.
            report().removedBuff.push_back(held.type);
            buffs.Remove(held.type);
            TRACE_FIGHT("移除 {}的buff:{}", GetName(), EnumName(held.type));
        }
    }
}

double BattleUnit::BattleTypeBonus() const {
    if (fight.battleType == BattleType::Boss) return card->GetBossBattlePowerUp();
    return fight.battleType == BattleType::PvP ? card->GetPvPBattlePowerUp() : 0;
}

double BattleUnit::BattleTypeArmour() const {
    if (fight.battleType == BattleType::Boss) return card->GetBossBattlePowerDown();
    return fight.battleType == BattleType::PvP ? card->GetPvPBattlePowerDown() : 0;
}

// An attack of 1000 with AttackDown at 0.8 and AttackUp at 1.5 makes 1200, to which an
// AttackValueUp of 300 is added untouched by the rates.
double BattleUnit::GetNoramlAttack() const {
    return attack * Factor(BuffType::AttackDown) * Factor(BuffType::AttackUp) +
           Bonus(BuffType::AttackValueUp) + BattleTypeBonus();
}

double BattleUnit::GetSkillDamage(double damage) const {
    return damage * Factor(BuffType::SkillDamageDown) * Factor(BuffType::SkillDamageUp) +
           card->GetDamageUp() + BattleTypeBonus();
}

double BattleUnit::GetDodgeRate() const {
    const Expedition* expedition = OwnExpedition();
    return card->GetDodgeRate() + Bonus(BuffType::DodgeRate) +
           (expedition ? expedition->dodgeRate : 0);
}

double BattleUnit::GetHitRate() const {
    return card->GetHitRate() + Bonus(BuffType::HitRate);
}

double BattleUnit::GetCritRate() const {
    const Expedition* expedition = OwnExpedition();
    return Bonus(BuffType::CritRate) + (expedition ? expedition->critRate : 0);
}

double BattleUnit::GetCritValue() const {
    return kBaseCritValue + Bonus(BuffType::CritValue);
}

// The critical number is drawn first and unconditionally, the dodge number only when a dodge is
// possible; another order would shift the later draws. With a dodge rate of 0.1 against a hit rate
// of 0.25 there is no dodge, and the 0.15 left over lifts a critical rate of 0.2 to 0.35.
void BattleUnit::RollCritAndDodge(const BattleUnit& attacker, BattleActionVo& action) const {
    const double critRoll = Tools::CostomRandom();
    const double dodgeChance = GetDodgeRate() - attacker.GetHitRate();
    action.isDodge = dodgeChance > 0 && Tools::CostomRandom() < dodgeChance;
    // Aim beyond what the dodge needs goes into critical hits.
    action.isCrit = critRoll < attacker.GetCritRate() - std::min(dodgeChance, 0.0);
}

// The factors are buffs on the unit being hit. A skill hit meets two armours, each with its own
// floor, so 100 can shrink to 10 and then to 1. BattlePower damage skips the normal and skill
// steps.
double BattleUnit::DamageAfterDefences(double damage, BattleDamageType damageType) {
    using enum BuffType;
    damage *= Factor(AttackSkillDamageUp);
    if (GetBuff(AttackSkillDamageUpHpLow) && GetHpPercent() <= kLowHpShare) {
        damage *= Factor(AttackSkillDamageUpHpLow);
    }
    damage *= Factor(BossAttackSkillDamageUp);
    if (damageType == BattleDamageType::Normal) {
        damage =
            damage * Factor(BeAttackedDown) * Factor(BossBeAttackedDown) * Factor(BeAttackedUp);
    } else if (damageType == BattleDamageType::Skill) {
        damage = damage * Factor(BeSkillDamagedDown) * Factor(BossBeSkillDamagedDown);
        damage = ThroughArmour(damage, card->GetDamageDown());
    }
    return ThroughArmour(damage, BattleTypeArmour());
}

double BattleUnit::OnAttacked(double attackValue, BattleUnit& attacker, BattleDamageType damageType,
                              BattleActionVo& action) {
    if (damageType == BattleDamageType::Normal) RollCritAndDodge(attacker, action);
    // The critical bonus is the victim's: it marks a weak spot.
    double dealt =
        DamageAfterDefences(attackValue * (action.isCrit ? GetCritValue() : 1), damageType);
    if (action.isDodge) dealt = 0;

    double rest = dealt;
    // A protection cancels the attack before the shields are reached, so they are not worn down.
    if (protectCount > 0) {
        --protectCount;
        rest = 0;
    }
    double absorbed = Soak(shieldNum, rest);
    absorbed += Soak(hpShieldNum, rest);
    // 500 dealt against a shield of 200 and an hpShield of 100 costs 200 hit points. GetHp stores
    // its rounded value before AddHp subtracts, so a loss capped by it lands on exactly 0 and the
    // test below holds.
    const double lost = std::min(RoundHalfEven(rest), GetHp());
    AddHp(-lost);
    if (curHp == 0) DeathInCurRound = true;

    if (action.isDodge) OnDodgedAttack(attacker);
    if (const Buff* thorns = GetBuff(BuffType::AttackStun)) {
        // Drawn whether or not hit points were lost, so the number of draws does not hang on the
        // damage.
        const double stunRoll = Tools::CostomRandom();
        if (lost > 0 && stunRoll < thorns->value) attacker.SetStunRound();
    }
    action.statisticsDealDamege += dealt;
    action.statisticsReceiveDamege += absorbed + lost;
    return lost;
}

void BattleUnit::OnDodgedAttack(BattleUnit& attacker) {
    const Buff* riposte = GetBuff(BuffType::DodgeAttackBack);
    if (!riposte || !IsAlive() || !attacker.IsAlive()) return;
    BattleActionVo unrecorded;
    // BattlePower hits roll no dodge, so a riposte cannot provoke another one. The entry passed in
    // is thrown away, and the blow gets no line of its own in the log.
    attacker.OnAttacked(GetPower() * riposte->value, *this, BattleDamageType::BattlePower,
                        unrecorded);
    attacker.ClearUpBuff();
}
