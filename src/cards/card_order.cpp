/*
 * Ranks captains by GetPower or by a measure that the caller supplies.
 */
#include "cards/card_order.h"

#include <algorithm>

#include "cards/card.h"

bool IsStronger(const std::shared_ptr<Card>& a, const std::shared_ptr<Card>& b) {
    // Two missing captains give false both ways, as a strict ordering must; otherwise the sorts
    // below would misbehave.
    if (!a || !b) return a && !b;
    return a->GetPower() > b->GetPower();
}

void SortByPower(std::vector<std::shared_ptr<Card>>& cards,
                 const std::function<double(const Card&)>& power) {
    if (!power) {
        std::ranges::stable_sort(cards, IsStronger);
        return;
    }
    std::ranges::stable_sort(cards, [&power](const auto& a, const auto& b) {
        if (!a || !b) return a && !b;
        return power(*a) > power(*b);
    });
}
