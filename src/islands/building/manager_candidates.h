#pragma once

#include "base/big_double.h"
#include "islands/building/building_booster.h"

class Building;
class Card;

/// An owned captain, as an applicant for the post of manager.
struct ManagerCandidate {
    static constexpr int kUnranked = -1;

    std::shared_ptr<Card> card;
    int sortIndex = kUnranked;  ///< 0 for the one who would produce most.
};

/// The applicants for a building in the order shown: its manager, then those who suit it (or, for
/// `!suited`, those who do not) by what they would produce. On the main voyage the unsuited follow
/// the suited, so that the player sees the whole crew.
std::vector<ManagerCandidate> ListManagerCandidates(const Building& building, bool suited);

/// What the captain multiplies the building's batches by, with the given extra factors.
BigDouble ManagerProduceRate(const Building& building, const Card& card,
                             const BuildingBooster& booster);
