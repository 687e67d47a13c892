#pragma once

class Building;
class Sprite;

/// One line of the sum behind a building's income, interval or upgrade price.
struct BreakdownRow {
    enum class Kind {
        Base,
        Factor,
        Share,  ///< One skill or piece of equipment within the factor above it.
        Stage,  ///< The factor of the player's island, shown with the player's own face.
        Total,
    };

    Kind kind = Kind::Factor;
    std::string name;
    std::string value;
    const Sprite* icon = nullptr;
};

/// How a building's three figures come about: the base, each factor that really acts, the total.
struct BuildingBreakdown {
    explicit BuildingBreakdown(const Building& building);

    std::vector<BreakdownRow> income;
    std::vector<BreakdownRow> interval;
    std::vector<BreakdownRow> cost;
    /// The manager's level against the one needed, as in "12/15 -2".
    std::string autoWork;
};
