#pragma once

#include <string>
#include <vector>

#include "modes/conquest/level_star.h"

namespace conquest {

class Battlefield;

/// Plays a level as a steady player would, through the player's own moves alone: it takes the
/// castles it can surely take, with every castle that reaches them at once, feeds the front from
/// the rear, and raises castles when a goal asks for their level. The content's check uses it to
/// prove every level can be won with all three stars, and the campaign's bot to play.
class AutoPlayer {
public:
    explicit AutoPlayer(std::vector<LevelStar> goals);

    /// Looks at the field and moves; called twice a second of play.
    void Think(Battlefield& field);

    /// How often `Think` is called, in steps of the field.
    static constexpr int kStepsPerThought = 30;

private:
    bool Defend(Battlefield& field);
    bool UpgradeForGoal(Battlefield& field);
    bool Upgrade(Battlefield& field);
    bool Attack(Battlefield& field);
    void Reinforce(Battlefield& field);

    std::vector<LevelStar> goals;
};

/// Plays a whole level with the auto player, at 60 steps a second, until it is lost or its result
/// would be shown; answers the stars earned, or -1 for a loss. `report` tells how it went.
int PlayOut(const struct LevelSpec& spec, int level, int timeLimit,
            const std::vector<LevelStar>& goals, unsigned seed, std::string* report = nullptr);

}  // namespace conquest
