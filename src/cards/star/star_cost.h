#pragma once

#include <array>

#include "cards/card.h"

/// The price of a card's next star: five stacks of spare copies, each taken from a single card.
/// The first is of the card itself, two are of its country and two of its manager type.
struct StarCost {
    static constexpr int kSlotCount = 5;
    static constexpr int kOwnSlot = 0;
    static constexpr bool IsContrySlot(int slot) { return slot == 1 || slot == 2; }
    static constexpr bool IsTypeSlot(int slot) { return slot == 3 || slot == 4; }

    StarCost(const std::vector<int>& reqDetail, Quality quality);
    explicit StarCost(const CardStarCfg& row);
    explicit StarCost(const Card& card);

    /// A quick estimate, good enough for badges, of whether `owned` can fill the stacks.
    bool LooksAffordable(const Card& card, const CardList& owned) const;

    std::array<int, kSlotCount> copies{};
    Quality quality;  ///< Of the other cards.
};
