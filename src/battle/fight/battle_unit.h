#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/fight/buff_store.h"
#include "shell/model_base.h"

class BattleSkill;
class Card;
class CardSkill;
class Fight;
struct Expedition;
struct BattleActionVo;

enum class BattleDamageType {
    Normal = 1,  ///< Can be critical, and can be dodged.
    Skill = 2,
    BattlePower = 3,  ///< The answer to a dodged attack.
};

/// A card in a slot of one fight: its hit points, shields, buffs and skills, and the rules of a
/// hit.
class BattleUnit : public ModelBase {
public:
    struct Event {
        static constexpr EventKey HpChanged = "HpChanged";
        static constexpr EventKey StartBattle = "StartBattle";
        static constexpr EventKey PowerChanged = "PowerChanged";
    };

    BattleUnit(Fight& fight, std::shared_ptr<Card> card, bool isMine, int indexPos);
    ~BattleUnit() override;

    const std::shared_ptr<Card>& GetCard() const { return card; }
    /// "#2[Name]" on the left, "@2[Name]" on the right.
    std::string GetName() const;
    bool IsMine() const { return isMine; }
    /// The card's battle power, raised by an expedition's power rate: what heals, shields, buffs
    /// and a dodger's riposte grow with, and who counts as strongest. Normal attacks strike with
    /// the card's own power, which no rate changes.
    double GetPower() const;
    void StartBattle() { Emit(Event::StartBattle); }

    /// Below 1000, hit points are whole: reading them rounds them up for good.
    double GetHp();
    /// The same figure, but the unit is left as it is.
    double PeekHp() const;
    double GetMaxHp() const { return maxHp; }
    float GetHpPercent() { return static_cast<float>(GetHp() / maxHp); }
    bool IsAlive() { return GetHp() > 0; }
    /// Answers the change that was really made.
    double AddHp(double hp);
    /// For the playback, which starts over from the hit points that the unit came with.
    void ResetHp() { UpdateHp(startHp, startMaxHp); }
    void UpdateHp(double hp, double newMaxHp);

    double GetShield() const { return shieldNum; }
    double GetHpShield() const { return hpShieldNum; }
    void AddShield(double num) { shieldNum += num; }
    void AddHpShield(double num) { hpShieldNum += num; }
    /// Each charge swallows one whole hit.
    void AddProtect(int num) { protectCount += num; }

    const Buff* GetBuff(BuffType type) const { return buffs.Find(type); }
    void AddBuff(BuffType type, double value, int round);
    void RemoveBuff(BuffType type);
    void ClearAllBuff() { buffs.Clear(); }
    void ClearDeBuff();
    /// Takes the shields too, unless the unit is immune.
    void ClearUpBuff();
    bool HasUpBuff() const;
    bool IsStun() const { return GetBuff(BuffType::Stun); }
    void SetStunRound();
    /// The end of a round: bleeding, healing over time, and buffs running out.
    void ApplyBuffEffect();

    bool HasSkill(int skillId) const;
    void AddSkill(std::shared_ptr<CardSkill> skill);
    const std::vector<std::unique_ptr<BattleSkill>>& GetAllBattleSkills() const {
        return battleSkills;
    }

    double GetNoramlAttack() const;
    double GetSkillDamage(double damage) const;
    double GetHealHp(double baseHp) const { return baseHp * Factor(BuffType::HealDownRate); }
    double GetDodgeRate() const;
    double GetHitRate() const;
    double GetCritRate() const;
    double GetCritValue() const;

    /// Takes one hit and answers the hit points lost. The entry gets the rolls and the statistics.
    double OnAttacked(double attack, BattleUnit& attacker, BattleDamageType damageType,
                      BattleActionVo& action);

    int IndexPos;
    /// A hit has left it at 0, and the fight has not yet dealt with that.
    bool DeathInCurRound = false;
    int ReviveCount = 0;

private:
    /// A buff's value, or what leaves a product or a sum unchanged.
    double Factor(BuffType type) const;
    double Bonus(BuffType type) const;
    double BattleTypeBonus() const;
    double BattleTypeArmour() const;
    void RollCritAndDodge(const BattleUnit& attacker, BattleActionVo& action) const;
    double DamageAfterDefences(double attack, BattleDamageType damageType);
    void OnDodgedAttack(BattleUnit& attacker);
    void RemoveBuffsThat(bool (Buff::*test)() const);
    void RecalcMaxHp();
    /// The rates of the player's expedition, which strengthen the player's units alone.
    const Expedition* OwnExpedition() const;
    double PowerRate() const;

    Fight& fight;
    std::shared_ptr<Card> card;
    bool isMine;
    double attack;
    double startMaxHp;
    double startHp;
    double maxHp = startMaxHp;
    double curHp = startHp;
    int protectCount = 0;
    double shieldNum = 0;
    double hpShieldNum = 0;
    BuffStore buffs;
    std::vector<std::unique_ptr<BattleSkill>> battleSkills;
};
