/*
 * Tracks which card pays for each slot of a star's price and spends the copies on Commit. The
 * price is read once, at construction. Toggle fills or empties a slot, and the counting methods
 * keep one card from paying twice with the same copies.
 */
#include "cards/star/star_up_plan.h"

#include "cards/cards_mgr.h"
#include "shell/game.h"

// The cost reads the member, since the argument is empty after the move; this needs card declared
// before cost.
StarUpPlan::StarUpPlan(std::shared_ptr<Card> raised) : card(std::move(raised)), cost(*card) {
    payers[StarCost::kOwnSlot] = card;
}

int StarUpPlan::GetOwnCount(int slot) const {
    if (!payers[slot]) return 0;
    // The own slot shows all copies owned. Other slots show exactly their price, because Toggle
    // admits only cards that can cover it.
    return slot == StarCost::kOwnSlot ? card->Count() : cost.copies[slot];
}

bool StarUpPlan::IsCanUpgrade() const {
    return !NextUnfilledSlot(-1);
}

std::optional<int> StarUpPlan::NextUnfilledSlot(int after) const {
    for (int slot = after + 1; slot < StarCost::kSlotCount; ++slot) {
        // A slot with price 0 counts as filled without a payer, since 0 >= 0.
        if (!IsFilled(slot)) return slot;
    }
    return std::nullopt;
}

CardList StarUpPlan::Candidates(int slot) const {
    return Game::cardsMgr()->GetOwnedCards([&](const Card& other) {
        if (other.Count() < 1 || other.GetQulity() != cost.quality) return false;
        if (StarCost::IsContrySlot(slot)) return other.GetContry() == card->GetContry();
        if (StarCost::IsTypeSlot(slot)) return other.GetManagerType() == card->GetManagerType();
        return &other == card.get();
    });
}

int StarUpPlan::GetUsedCount(int id) const {
    int used = 0;
    for (int slot = 0; slot < StarCost::kSlotCount; ++slot) {
        if (payers[slot] && payers[slot]->GetId() == id) used += cost.copies[slot];
    }
    return used;
}

bool StarUpPlan::HasEnoughFor(int slot, const Card& candidate) const {
    // With 5 copies, 3 of them held by another slot, 2 are left for this one.
    return candidate.Count() - GetUsedCount(candidate.GetId()) >= cost.copies[slot];
}

bool StarUpPlan::CouldFill(int slot) const {
    return !payers[slot] && std::ranges::any_of(Candidates(slot), [&](const auto& candidate) {
        return HasEnoughFor(slot, *candidate);
    });
}

StarUpPlan::Outcome StarUpPlan::Toggle(int slot, const std::shared_ptr<Card>& candidate) {
    if (candidate->IsStarCostLocked()) return Outcome::Locked;
    if (payers[slot] == candidate) {
        payers[slot] = nullptr;
        return Outcome::Released;
    }
    if (!HasEnoughFor(slot, *candidate)) return Outcome::NotEnough;
    payers[slot] = candidate;
    return Outcome::Chosen;
}

bool StarUpPlan::Commit() {
    if (!IsCanUpgrade() || card->GetStar() >= card->GetMaxStar()) {
        return false;
    }
    // The stored price does not change with the star, so the loop below still spends the old one.
    card->AddStar(1);
    for (int slot = 0; slot < StarCost::kSlotCount; ++slot) {
        if (cost.copies[slot] > 0) {
            // The payer cannot be null here: an empty slot with a price above 0 fails
            // IsCanUpgrade.
            Game::cardsMgr()->SubCardCount(payers[slot]->GetId(), cost.copies[slot]);
        }
    }
    return true;
}
