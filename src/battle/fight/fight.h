#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/battle_type.h"
#include "battle/fight/battle_log.h"

class BattleUnit;
class Card;
class CardSkill;
class Fight;
struct ReleaseTriggers;

/// A relic that fights for the left side. The fight tells each relic of every moment below, in the
/// order of the list; a relic acts at the moment that its own trigger names and lets the others go.
class FightTreasure {
public:
    virtual ~FightTreasure() = default;

    /// The fight begins, before the units' own opening.
    virtual void OnFightStart(Fight& fight) const = 0;
    /// A unit of the left side released a damage skill; a heal; an attack-up or another buff.
    virtual void OnReleaseDamangeSkill(Fight& fight) const = 0;
    virtual void OnReleaseHealSkill(Fight& fight) const = 0;
    virtual void OnReleaseBuffSkill(Fight& fight) const = 0;
    /// A unit has fallen for good, after the units' skills have answered its fall.
    virtual void OnUnitDeath(Fight& fight, const BattleUnit& unit) const = 0;
    /// The last round is over, and the units have had their say.
    virtual void OnFightEnd(Fight& fight) const = 0;
};

/// What an island expedition changes about a fight. Its units, on both sides, come with their
/// wounds; the rates and the relics are the player's, and help the left side alone.
struct Expedition {
    double dodgeRate = 0;
    double critRate = 0;
    std::function<float(const Card&)> powerRate;
    std::vector<std::shared_ptr<const FightTreasure>> battleTreasures;
};

/// Two sides of five slots, fought out in one call and written to a log. The same seed and the same
/// cards give the same fight on every machine, so the order of every step and every draw is part
/// of the rules: changing it needs a new `ConstDefine::BattleSystemVersion`.
class Fight {
public:
    static constexpr int kSlots = 5;
    static constexpr int kMaxRounds = 100;

    /// True when the left side wins. A fight that outlasts the last round is lost.
    bool StartFight(int seed, bool isLeftFirstAttack);

    /// Whom a skill of `skillUnit` reaches. Without a unit: a treasure, which acts from slot 0 on
    /// the left.
    std::vector<BattleUnit*> GetSkillTargets(BattleUnit* skillUnit, TargetType targetType,
                                             int skillId = 0) const;
    /// One hit that can be critical or dodged, with its log entry.
    void Strike(BattleUnit& attacker, BattleUnit& target, double attack, BattleActionType kind);
    /// Exchanges the enemies on either side of the one that the unit faces; answers their slots.
    std::pair<int, int> SwapCard(const BattleUnit& releaseUnit);
    /// Lets treasures and skills answer a skill that was just released.
    void OnRelease(const ReleaseTriggers& triggers, const BattleUnit& unit, const CardSkill& skill);

    // Set these before the units, which read them when they are made.
    BattleType battleType = BattleType::Normal;
    std::optional<Expedition> expedition;

    BattleSide myUnits = BattleSide(kSlots);
    BattleSide oppositeUnits = BattleSide(kSlots);
    BattleLog log;

private:
    using Units = std::vector<BattleUnit*>;

    static Units Living(const BattleSide& side);
    /// Nearest to the slot first, and of two as near, the weaker.
    static void SortByReach(Units& units, int slot);

    /// The result, once the round has decided the fight.
    std::optional<bool> FightRound(int round);
    void BattleRound();
    void CheckBattleUnitDeath();
    bool SurvivesDeath(BattleUnit& unit);
    std::optional<bool> CheckIsBattleEnd() const;
    template <class Visit>
    void ForEachTreasure(Visit visit);
    template <class Visit>
    void ForEachSkill(Visit visit);

    /// The order of turns, which stays as it is when units change slots.
    Units allUnits;
};
