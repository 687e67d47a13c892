/*
 * Lays the rank table out as consecutive score stretches and finds the entry that a score falls
 * in. Build puts an empty entry first and then turns the ranks into entries in table order. An
 * entry runs from its lead-in, through the rank's own start and its sub-levels, to where the next
 * rank's lead-in begins. GetScoreIndex searches a freshly built track, so its result is also an
 * index into a list filled from Build.
 */
#include "modes/arena/pvp_track.h"

#include <limits>

#include "base/numbers.h"
#include "config/arena_tables.h"

namespace {

constexpr int kSubLevels = 3;
/// The lead-in's share of the gap below a rank, and the rest, which the rank below keeps.
constexpr float kLeadInShare = 0.58f;
constexpr float kTailShare = 0.42f;
constexpr int kBeyondAll = std::numeric_limits<int>::max();

/// The product is taken in single precision, as the track has always been drawn.
int ShareOf(int gap, float share) {
    return RoundToInt(static_cast<float>(gap) * share);
}

// Reward rows are numbered through all ranks, three to a rank from rank 1: rank 2 with k = 1 gives
// 6 - 3 + 1 = 4.
const PvPScoreRewardCfg* SubLevelRow(int rankId, int k) {
    return PvPScoreRewardCfgMgr::Instance().GetDataByID(rankId * kSubLevels - kSubLevels + k);
}

PvpTrackItem ItemOf(const PvPRankCfg& rank) {
    const auto& ranks = PvPRankCfgMgr::Instance();
    PvpTrackItem item;
    item.rank = &rank;
    item.startScore = item.minScore = item.maxScore = rank.score;
    if (ranks.GetDataByID(rank.ID - 1)) {
        if (const PvPScoreRewardCfg* below = SubLevelRow(rank.ID - 1, kSubLevels))
            item.startScore = rank.score - ShareOf(rank.score - below->score, kLeadInShare);
    }
    const PvPRankCfg* next = ranks.GetDataByID(rank.ID + 1);
    // With no rank above, the last stretch holds every higher score.
    item.maxScore = next ? next->score : kBeyondAll;
    int upper = item.maxScore;
    // Goes from the top sub-level down, because each one ends where the one above it starts. A
    // missing row is skipped, and the stretch below it grows to fill the space.
    for (int k = kSubLevels; k >= 1; --k) {
        const PvPScoreRewardCfg* row = SubLevelRow(rank.ID, k);
        if (!row) continue;
        if (k == kSubLevels && next) {
            // With the last sub-level at 300 and the next rank at 400, this one ends at 300 + 42 =
            // 342, and the next rank's lead-in starts at 400 - 58 = 342.
            upper = row->score + ShareOf(item.maxScore - row->score, kTailShare);
            item.maxScore = upper;
        }
        item.subLevels.insert(item.subLevels.begin(), {row, row->score, upper, upper});
        upper = row->score;
    }
    item.header = {nullptr, rank.score, upper, upper};
    // The open end is drawn as long as the stretch before it.
    PvpTrackItem::Part* last = item.subLevels.empty() ? &item.header : &item.subLevels.back();
    // Only the drawn end changes; maxScore stays open. If the last part starts at 900 and the one
    // before covers 800 to 900, the bar is full at 1000. The minimum of 1 keeps the bar from
    // having no length.
    if (last->maxScore == kBeyondAll) {
        const PvpTrackItem::Part* before =
            item.subLevels.size() > 1 ? &item.subLevels[item.subLevels.size() - 2] : &item.header;
        const int width = before == last ? 0 : before->maxScore - before->minScore;
        last->shownMax = last->minScore + std::max(1, width);
    }
    return item;
}

}  // namespace

float PvpTrackItem::Part::Progress(int score) const {
    if (score < minScore) return 0;
    // Past both checks, shownMax is greater than minScore, so the division below cannot be by
    // zero.
    if (score >= shownMax) return 1;
    return static_cast<float>(score - minScore) / static_cast<float>(shownMax - minScore);
}

// A score in the lead-in belongs to the entry but to none of its parts, so it gives null.
const PvpTrackItem::Part* PvpTrackItem::PartOf(int score) const {
    if (header.Holds(score)) return &header;
    for (const Part& part : subLevels)
        if (part.Holds(score)) return &part;
    return nullptr;
}

std::vector<PvpTrackItem> PvpTrack::Build() {
    std::vector<PvpTrackItem> items(1);
    for (const PvPRankCfg& rank : PvPRankCfgMgr::Instance().Dict()) items.push_back(ItemOf(rank));
    return items;
}

int PvpTrack::GetScoreIndex(int score) {
    const std::vector<PvpTrackItem> items = Build();
    // Searching from the top gives a score on a boundary to the higher rank.
    for (int i = static_cast<int>(items.size()) - 1; i >= 1; --i)
        if (items[i].startScore <= score) return i;
    return 0;
}
