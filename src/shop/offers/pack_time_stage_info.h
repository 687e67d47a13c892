#pragma once

#include <cstdint>
#include <vector>

/// What stands between the player and an offer. 0 stands for nothing.
struct ComingSoonInfo {
    /// A longer wait is not counted down, since no window may be planned at all.
    static constexpr int64_t showTimeLimit = 604'800;

    int64_t Time = 0;
    int Stage = 0;

    bool operator==(const ComingSoonInfo&) const = default;
};

/// The times and stages at which an offer is open. The ends are not included.
struct PackTimeStageInfo {
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    int StartStage = 0;
    int EndStage = 0;

    /// Time and stage are judged apart, each over all the windows, which come sorted by start.
    static ComingSoonInfo FindComingSoonInfo(const std::vector<PackTimeStageInfo>& dataInfos);
};
