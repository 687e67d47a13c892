#include "cards/star/star_cost.h"

#include "config/card_tables.h"

namespace {

/// The two stacks that take cards of one sort.
struct StackPair {
    int first;
    int second;

    int Larger() const { return std::max(first, second); }
    int Smaller() const { return std::min(first, second); }
    int Total() const { return first + second; }
    /// What one card's copies count for: all of them if they fill both stacks, else one stack.
    int Share(int spare) const { return Total() >= 1 && spare >= Total() ? spare : Larger(); }
};

/// Spare copies, by the stacks that they could go to.
struct SparePools {
    int contry = 0;
    int type = 0;
    int either = 0;
    bool usedShortStack = false;  ///< One card may fill just the smaller country stack.
};

}  // namespace

StarCost::StarCost(const std::vector<int>& reqDetail, Quality quality) : quality(quality) {
    std::copy_n(reqDetail.begin(), std::min(reqDetail.size(), copies.size()), copies.begin());
}

StarCost::StarCost(const CardStarCfg& row) : StarCost(row.reqDetail, Quality(row.reqQuality)) {}

StarCost::StarCost(const Card& card)
    : StarCost(card.GetUpgradeStarCostDetail(), card.GetUpgradeStarCostQuanlity()) {}

bool StarCost::LooksAffordable(const Card& card, const CardList& owned) const {
    if (card.Count() < copies[kOwnSlot]) return false;
    const StackPair byContry{copies[1], copies[2]};
    const StackPair byType{copies[3], copies[4]};
    if (byContry.Total() + byType.Total() == 0) return true;

    SparePools pools;
    for (const auto& other : owned) {
        const int spare = other->Count() - (other.get() == &card ? copies[kOwnSlot] : 0);
        const bool fillsContry = spare >= byContry.Larger();
        const bool fillsType = spare >= byType.Larger();
        if (other->GetQulity() != quality || !(fillsContry || fillsType)) continue;

        const bool sameContry = other->GetContry() == card.GetContry();
        const bool sameType = other->GetManagerType() == card.GetManagerType();
        if (sameContry && sameType) {
            if (fillsContry) {
                pools.either += byContry.Share(spare);
            } else if (byType.Larger() >= 1) {
                pools.either += byType.Share(spare);
            } else if (spare >= byContry.Smaller() && !std::exchange(pools.usedShortStack, true)) {
                pools.either += byContry.Larger();
            }
        } else if (sameContry && fillsContry) {
            pools.contry += spare;
        } else if (sameType && fillsType) {
            pools.type += spare;
        }
    }

    // The country stacks come first; the cards that suit both make up what those lack.
    const int need = byContry.first + byContry.Larger();
    if (pools.either + pools.contry < need) return false;
    if (pools.contry == 0) {
        pools.either -= need;
    } else if (pools.contry < need && pools.contry >= byContry.first) {
        pools.either -= byContry.Larger();
    }
    return pools.either + pools.type >= byType.Total();
}
