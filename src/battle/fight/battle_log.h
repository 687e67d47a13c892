#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "cards/card_vo.h"
#include "cards/skill/skill_types.h"

class BattleUnit;

/// One side's units by slot, null for an empty one.
using BattleSide = std::vector<std::shared_ptr<BattleUnit>>;

enum class BattleActionType {
    None,
    NormalAttack,
    SkillAttack,
    Treasure,
    Buff,
    SkillAttackBack,
    SkillSwapCard,
    SkillLinkTogother,
};

/// One step of a fight, as the player is to see it. A target left at 0 hp has fallen.
struct BattleActionVo {
    RECORD(BattleActionVo);
    int FIELD(round);  ///< -1 while preparing, 0 at the start, then from 1.
    BattleActionType FIELD(actionType);
    bool FIELD(attackIsLeft);
    int FIELD(attackIndex);
    double FIELD(attackMaxHp);
    double FIELD(attackHp);
    bool FIELD(targetIsLeft);
    int FIELD(targetIndex);
    double FIELD(maxHp);
    double FIELD(hp);
    double FIELD(damage);  ///< Negative for what is given: heals and shields.
    double FIELD(shield);
    double FIELD(hpShield);
    bool FIELD(isCrit);
    bool FIELD(isDodge);
    int FIELD(skillId);
    SkillType FIELD(skillType);
    // On any unit, while this was the latest entry.
    std::vector<BuffType> FIELD(addedBuff);
    std::vector<BuffType> FIELD(removedBuff);
    double FIELD(statisticsHeal);
    double FIELD(statisticsDealDamege);     ///< Before shields.
    double FIELD(statisticsReceiveDamege);  ///< What shields and hit points took together.

    // Units change slots in a fight, so side and index do not say for good who was meant.
    BattleUnit* actor = nullptr;
    BattleUnit* target = nullptr;
    /// Of a swap: the two slots of the actor's enemies that changed places; equal when none did.
    std::pair<int, int> swappedSlots;

    /// Each takes down the unit as it stands now.
    void SetActor(BattleUnit& unit);
    void SetTarget(BattleUnit& unit);
};

/// All that is needed to fight a battle again.
struct BattleInfo {
    RECORD(BattleInfo);
    int FIELD(RandSeed);
    CardVoList FIELD(team1, CardVoList(5));
    CardVoList FIELD(team2, CardVoList(5));
    bool FIELD(isWin);
};

/// The record that a fight writes, for the playback to show and for reports to add up.
class BattleLog {
public:
    /// Starts the record of a new fight, and keeps its units alive for as long as it lasts.
    void Init(const BattleSide& myUnits, const BattleSide& otherUnits, int randSeed);
    void SetRound(int value) { round = value; }
    void SetResult(bool isWin) { battleInfo.isWin = isWin; }

    /// The entry stays where it is while later ones are added.
    BattleActionVo& AddAction(BattleActionType type);
    void AddBuff(BuffType type);
    void RemoveBuff(BuffType type);
    /// A skill's effects have changed its target's maximum, after the entry was written.
    void NoteMaxHp(const BattleUnit& target);
    /// The unit has cheated death: the entries that left it at 0 leave it at 1.
    void NoteSurvival(const BattleUnit& unit);
    /// The latest entry aimed at the unit, or null.
    BattleActionVo* GetCurRoundDeathAction(const BattleUnit& unit);

    const std::deque<BattleActionVo>& GetAllActions() const { return actions; }
    const BattleInfo& Info() const { return battleInfo; }
    /// The sides as they stood when the fight began.
    const BattleSide& MyUnits() const { return myUnits; }
    const BattleSide& OtherUnits() const { return otherUnits; }

private:
    int round = 0;
    std::deque<BattleActionVo> actions;
    BattleInfo battleInfo;
    BattleSide myUnits;
    BattleSide otherUnits;
};
