#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace conquest {

class Battlefield;

/// One of a level's three star goals, as its row writes it: the kind, then a number, then for a
/// castle-level goal the level ("1-90": within 90 s; "2": own every castle; "3-2-4": two castles at
/// level 4 or more; "4-0": lose no castle).
class LevelStar {
public:
    enum class StarType { LimitedTime = 1, OccupyAll = 2, Level = 3, BeOccupied = 4 };

    explicit LevelStar(std::string_view cfg);
    /// The goals of a row's text, split at ';'. A row always holds three.
    static std::vector<LevelStar> FromCfg(std::string_view cfg);

    std::string GetDescription() const;
    /// Whether the goal is met now.
    bool IsComplete(const Battlefield& levelInst) const;

    StarType type = StarType::LimitedTime;
    int time = 1;
    int lvCount = 1;
    int lv = 2;
    int beOccupiedCount = 0;
};

}  // namespace conquest
