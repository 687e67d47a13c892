#pragma once

#include <string>
#include <vector>

#include "rewards/bag/bag_prop.h"
#include "rewards/reward_data.h"

/// What the bag's buttons do. Each operation checks, spends and grants in one go, and never takes
/// more than is held, whatever count it is asked for.
class PropUse {
public:
    struct Outcome {
        /// The key of the text that says why nothing was spent; empty when it was.
        std::string refusal;
        RewardList gains;
        std::vector<int> newCardIds;
    };

    /// How many of the prop one use takes.
    static int Unit(const BagProp& prop);
    static int MaxUses(const BagProp& prop);

    /// For every prop that leaves the player nothing to choose.
    static Outcome Use(BagProp& prop, int count);

    /// The captains that universal shards can become, by id.
    static std::vector<int> UniversalShardChoices();
    static Outcome UseUniversalShards(int cardId, int count);

    /// Only the shards of one S captain can be turned into plain S shards.
    static bool CanSalvage(const BagProp& prop);
    static Outcome Salvage(BagProp& prop, int count);

    /// What one select box of that type can be opened for.
    static RewardList OptionsOf(PropType boxType);
    /// Opens `counts[i]` boxes for option i.
    static Outcome OpenSelectBoxes(BagProp& boxes, const std::vector<int>& counts);
};
