#pragma once

#include <string>

#include "cards/card.h"

struct CombinationsCfg;

/// A goal over a set of cards: enough of them must reach a star. Each level of its ladder asks for
/// a higher star and gives a larger boost; which boost is decided by the combination's id.
class CardCombination : public ModelBase {
public:
    struct Event {
        static constexpr EventKey LevelChange = "LevelChange";  ///< int: the level
    };

    static constexpr int ProduceSpain = 1;
    static constexpr int ProduceUk = 2;
    static constexpr int ProduceNetherlands = 3;
    static constexpr int PowerSpain = 4;
    static constexpr int PowerUk = 5;
    static constexpr int PowerNetherlands = 6;
    static constexpr int AdVideoBoost = 7;
    static constexpr int IslandBattleCoin = 8;
    static constexpr int InstantBattleRumBoost = 9;
    static constexpr int BattleRumBoost = 10;
    static constexpr int BattleSpeedX2Id = 11;  ///< No factor: finishing it unlocks double speed.

    CardCombination(const CombinationsCfg& cfg, int level);

    int GetId() const;
    std::string GetName() const;
    std::string getRequireText() const;
    std::string GetDesc(int lv) const;

    /// 0 until it is first raised.
    int GetLevel() const { return level; }
    int GetMaxLevel() const;
    int GetNextLevel() const { return IsFinished() ? level : level + 1; }
    bool IsFinished() const { return level == GetMaxLevel(); }
    bool IsActive(int lv) const { return level >= lv; }
    float GetValue(int lv) const;

    int GetRequiredStar(int lv) const;
    int GetRequredCardCount() const;
    Contry GetRequiredContryType() const;
    /// How many card places a screen shows.
    int GetCardShowCount() const;
    /// The cards in those places, null where one is missing.
    CardList GetCards() const;
    /// Whether the card is owned and has the star of that level.
    bool Counts(const Card& card, int lv) const;
    /// Whether the level is still ahead and enough cards have its star.
    bool IsEarned(int lv) const;

    bool CanActive() const { return canActive; }
    int GetSortOrder() const { return canActive ? 1 : 0; }
    void CalcAndUpdateActiveState();
    /// Raises it to `lv`, over any levels between. It costs nothing.
    void ActiveLevel(int lv);
    /// The same as the player's deed, which counts for tasks. False when the level is not earned.
    bool Raise(int lv);

private:
    const CombinationsCfg& cfg;
    int level;
    bool canActive = false;
};
