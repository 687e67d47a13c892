#pragma once

#include <vector>

struct PvPRankCfg;
struct PvPScoreRewardCfg;

/// One entry of the arena's score track: a rank, its lead-in from the rank below and its
/// sub-levels, each with the score range that it holds. The first entry is an empty start.
struct PvpTrackItem {
    /// A stretch of the track, from `minScore` up to but not including `maxScore`.
    struct Part {
        const PvPScoreRewardCfg* reward = nullptr;  ///< Null for the rank's own start.
        int minScore = 0;
        int maxScore = 0;
        /// Where the bar of this part counts as full.
        int shownMax = 0;

        bool Holds(int score) const { return minScore <= score && score < maxScore; }
        /// How far along its bar a score stands, from 0 to 1.
        float Progress(int score) const;
    };

    const PvPRankCfg* rank = nullptr;  ///< Null for the empty start.
    int startScore = -1;
    int minScore = -1;
    int maxScore = -1;
    Part header;
    std::vector<Part> subLevels;

    /// The highest rank's entry holds every score above it too.
    bool Holds(int score) const { return rank && startScore <= score && score < maxScore; }
    /// The part that holds a score, the header first; null when none does.
    const Part* PartOf(int score) const;
};

/// The ranks laid out along one line. Adjacent entries meet between the last sub-level of one
/// rank and the start of the next: 58% of that gap leads in to the higher rank.
namespace PvpTrack {
std::vector<PvpTrackItem> Build();
/// The entry that holds the score; 0, the empty start, below them all.
int GetScoreIndex(int score);
}  // namespace PvpTrack
