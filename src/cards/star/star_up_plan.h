#pragma once

#include <optional>

#include "cards/star/star_cost.h"

/// The player's choice of which cards pay for a card's next star, slot by slot.
class StarUpPlan {
public:
    enum class Outcome { Chosen, Released, Locked, NotEnough };

    /// The card's own slot starts filled with the card.
    explicit StarUpPlan(std::shared_ptr<Card> card);

    const StarCost& Cost() const { return cost; }
    /// The card in a slot, or null.
    const std::shared_ptr<Card>& Payer(int slot) const { return payers[slot]; }
    /// The copies that the slot has to show against its price.
    int GetOwnCount(int slot) const;
    bool IsFilled(int slot) const { return GetOwnCount(slot) >= cost.copies[slot]; }
    bool IsCanUpgrade() const;
    std::optional<int> NextUnfilledSlot(int after) const;

    /// The owned cards with spare copies that the slot accepts, locked ones included.
    CardList Candidates(int slot) const;
    /// The copies of a card that the slots hold.
    int GetUsedCount(int id) const;
    bool HasEnoughFor(int slot, const Card& candidate) const;
    /// Whether an empty slot could be filled, were no card locked.
    bool CouldFill(int slot) const;
    /// Puts the card into the slot, or takes it out if it is there.
    Outcome Toggle(int slot, const std::shared_ptr<Card>& candidate);

    /// Raises the star and spends the copies. False, and nothing happens, while a slot is short.
    bool Commit();

private:
    std::shared_ptr<Card> card;
    StarCost cost;
    std::array<std::shared_ptr<Card>, StarCost::kSlotCount> payers;
};
