/*
 * Fills the rank and reward tables with small known scores and checks how PvpTrack turns them into
 * neighbouring score ranges. Each test calls UseRanks first, because Build and GetScoreIndex are
 * handed no tables and read these shared ones. Item 0 of the track is an empty start, so rank n
 * sits at index n.
 */
#include "modes/arena/pvp_track.h"

#include <gtest/gtest.h>

#include "config/arena_tables.h"

namespace {

/// Ranks from 0, 1000 and 1500, each with sub-levels at +100, +200 and +300 but the second's last,
/// which ends on 1300 instead.
void UseRanks() {
    auto& ranks = PvPRankCfgMgr::Instance();
    auto& rewards = PvPScoreRewardCfgMgr::Instance();
    ranks.Clear();
    rewards.Clear();
    const int starts[] = {0, 1000, 1500};
    for (int id = 1; id <= 3; ++id) {
        ranks.Add({.ID = id, .rarity = id, .score = starts[id - 1]});
        for (int k = 1; k <= 3; ++k) {
            // Gives 700, 800 and 900 for the first rank, 1100 to 1300 for the second and 1600 to
            // 1800 for the third; the IDs run from 1 to 9, three to a rank.
            const int score = id == 1 ? 600 + 100 * k : starts[id - 1] + 100 * k;
            rewards.Add({.ID = 3 * id - 3 + k, .score = score});
        }
    }
}

}  // namespace

TEST(ArenaTrack, NeighboursMeetBetweenALastSubLevelAndTheNextRank) {
    UseRanks();
    const std::vector<PvpTrackItem> track = PvpTrack::Build();
    ASSERT_EQ(track.size(), 4u);
    EXPECT_EQ(track[0].rank, nullptr) << "the empty start";
    EXPECT_FALSE(track[0].Holds(0));
    EXPECT_EQ(track[1].startScore, 0) << "nothing below the first rank";

    // The second rank: its lead-in takes 58% of the 100 from 900, and it hands on 42% of 200.
    const PvpTrackItem& second = track[2];
    // 1000 - 58 = 942 and 1300 + 84 = 1384, the same figure as 1500 - 116, so no score falls
    // between two items.
    EXPECT_EQ(second.startScore, 942);
    EXPECT_EQ(second.maxScore, 1300 + 84);
    EXPECT_EQ(track[3].startScore, 1500 - 116);
    EXPECT_EQ(track[1].maxScore, 942);
    EXPECT_EQ(second.header.maxScore, 1100);
    EXPECT_EQ(second.PartOf(1100), &second.subLevels[0]) << "a sub-level's start is its own";
    EXPECT_EQ(second.PartOf(1000), &second.header);
    EXPECT_FALSE(second.Holds(1384)) << "an item's end is the next one's";
}

TEST(ArenaTrack, TheHighestRankHoldsEveryScoreAboveIt) {
    UseRanks();
    const std::vector<PvpTrackItem> track = PvpTrack::Build();
    const PvpTrackItem& top = track.back();
    for (int score : {1500, 1800, 1'000'000}) {
        EXPECT_TRUE(top.Holds(score)) << score;
        EXPECT_NE(top.PartOf(score), nullptr) << score;
    }
    EXPECT_EQ(top.subLevels.back().Progress(1'000'000), 1);
    EXPECT_EQ(PvpTrack::GetScoreIndex(1'000'000), 3);
    EXPECT_EQ(PvpTrack::GetScoreIndex(941), 1);
    EXPECT_EQ(PvpTrack::GetScoreIndex(942), 2);
}

TEST(ArenaTrack, AMissingSubLevelIsSkippedAndTheOneBelowReachesOn) {
    UseRanks();
    PvPScoreRewardCfgMgr::Instance().Clear();
    // ID 4 is the second rank's first sub-level (3 * 2 - 3 + 1), so the ranks on both sides have
    // none and it runs on to the third rank's 1500.
    PvPScoreRewardCfgMgr::Instance().Add({.ID = 4, .score = 1100});
    const PvpTrackItem second = PvpTrack::Build()[2];
    ASSERT_EQ(second.subLevels.size(), 1u);
    EXPECT_EQ(second.subLevels[0].maxScore, 1500);
    EXPECT_EQ(second.startScore, 1000) << "no sub-level below leads in";
}
