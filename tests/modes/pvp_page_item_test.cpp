/*
 * Opens the arena page in a booted game at chosen scores and checks how far its bars are filled
 * and where the score marker stands. Both tests take their scores from PvpTrack::Build() instead
 * of fixed numbers, so they follow the configured ranks. In each, the score goes to pvpMgr before
 * ShowPage, and Play(1) runs before nodes are measured; positions are compared in screen space.
 */
#include "modes/arena/ui/pvp_page_item.h"

#include <gtest/gtest.h>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/arena/pvp_track.h"
#include "support/game_test.h"
#include "ui/ui_page.h"
#include "ui/widgets/progress_bar.h"

namespace {

struct ArenaPage : GameTest {};

// Reads the first bar found under `part`, which must contain at least one, as front() on an empty
// list is undefined.
float FillOf(const Node& part) {
    return part.GetAllInChildren<ProgressBar>().front()->FillImage()->FillAmount();
}

/// The rank on the open arena page that holds the player's score.
const PvPPageItem* ShownRank() {
    // An inactive item is passed over even if it claims the score. The result is null when no rank
    // matches, so callers assert before using it.
    for (const PvPPageItem* item :
         UIPage::FindPage("PvPPage")->GetNode()->GetAllInChildren<PvPPageItem>()) {
        if (item->GetNode()->IsActiveInHierarchy() && item->IsCurrentInItem()) return item;
    }
    return nullptr;
}

Rect InkOf(const Text& text) {
    return text.GetNode()->LocalToScreen().Apply(text.InkRect());
}

}  // namespace

TEST_F(ArenaPage, EachSubLevelFillsItsOwnBarAndTheMarkerStandsOnTheOneThatHoldsTheScore) {
    UserVo record;
    record.stage = ConstDefine::UnlockPvP;
    Boot(record);
    // Half way up the second sub-level of the second rank.
    const PvpTrackItem rank = PvpTrack::Build()[2];
    ASSERT_EQ(rank.subLevels.size(), 3u);
    const PvpTrackItem::Part& middle = rank.subLevels[1];
    // Integer division rounds down, so a stretch from 1200 to 1301 would give 1200 + 50 = 1250.
    const int score = middle.minScore + (middle.maxScore - middle.minScore) / 2;
    Game::pvpMgr->SetScore(score);
    UIPage::ShowPage("PvPPage");
    Play(1);

    const PvPPageItem* shown = nullptr;
    for (const PvPPageItem* item :
         UIPage::FindPage("PvPPage")->GetNode()->GetAllInChildren<PvPPageItem>()) {
        if (item->GetNode()->IsActiveInHierarchy() && item->IsCurrentInItem()) shown = item;
    }
    ASSERT_NE(shown, nullptr);
    const std::vector<PvpPageSubItem*> subLevels =
        shown->GetNode()->GetAllInChildren<PvpPageSubItem>();
    ASSERT_EQ(subLevels.size(), 3u);
    EXPECT_EQ(FillOf(*shown->GetNode()->Find("subItem2")), 1) << "the rank's own start is passed";
    EXPECT_EQ(FillOf(*subLevels[0]->GetNode()), 1);
    EXPECT_NEAR(FillOf(*subLevels[1]->GetNode()), middle.Progress(score), 1e-6);
    // Rules out an agreement at zero: the check above would also pass if Progress and the bar both
    // gave 0.
    EXPECT_GT(FillOf(*subLevels[1]->GetNode()), 0.3);
    EXPECT_EQ(FillOf(*subLevels[2]->GetNode()), 0);

    const Rect bar =
        subLevels[1]->GetNode()->GetAllInChildren<ProgressBar>().front()->GetNode()->ScreenRect();
    const float marker = shown->GetNode()->Find("curScoreTf")->ScreenRect().Center().x;
    EXPECT_GT(marker, bar.min.x);
    EXPECT_LT(marker, bar.max.x);
}

// The green tag with the score must leave every stretch's start figure readable, and stand on the
// bar of the stretch that holds the score, wherever along it the score lies.
TEST_F(ArenaPage, TheScoreTagStandsOnTheBarsAndCoversNoStretchStart) {
    UserVo record;
    record.stage = ConstDefine::UnlockPvP;
    Boot(record);
    const std::vector<PvpTrackItem> track = PvpTrack::Build();
    ASSERT_GE(track.size(), 3u);
    const PvpTrackItem& second = track[2];
    const PvpTrackItem& last = track.back();
    ASSERT_EQ(second.subLevels.size(), 3u);
    ASSERT_FALSE(last.subLevels.empty());
    // Ends are exclusive, so the highest score still inside a stretch is maxScore - 1; maxScore
    // itself belongs to the next one.
    const struct {
        const char* where;
        int score;
    } cases[] = {
        {"the very first score", track[1].minScore},
        {"the start of a lead-in", second.startScore},
        {"a rank's own start", second.minScore},
        {"a sub-level's very start", second.subLevels[1].minScore},
        {"just short of a sub-level's end", second.subLevels[1].maxScore - 1},
        {"a rank's very end", second.maxScore - 1},
        {"the last sub-level's start", last.subLevels.back().minScore},
        {"far above the top", last.subLevels.back().minScore + 100'000},
    };
    for (const auto& [where, score] : cases) {
        SCOPED_TRACE(where);
        Game::pvpMgr->SetScore(score);
        // From the second case on the page is still open, and closing it makes ShowPage open it
        // afresh with the new score.
        if (UIPage::IsOpen("PvPPage")) UIPage::ClosePage("PvPPage");
        UIPage::ShowPage("PvPPage");
        Play(1);
        const PvPPageItem* shown = ShownRank();
        ASSERT_NE(shown, nullptr);
        const Node& marker = *shown->GetNode()->Find("curScoreTf");
        const Text& number = *marker.GetAllInChildren<Text>().front();
        ASSERT_EQ(number.GetText(), std::to_string(score));
        const Rect tag = number.GetNode()->Parent()->ScreenRect();

        const Node* page = UIPage::FindPage("PvPPage")->GetNode();
        // Goes over the starts of the whole page, not only the shown rank's, because the tag can
        // reach into a neighbouring item.
        for (const Text* start : page->GetAllInChildren<Text>()) {
            if (start->GetNode()->Name() != "scoreText2" ||
                !start->GetNode()->IsActiveInHierarchy())
                continue;
            EXPECT_FALSE(tag.Overlaps(InkOf(*start)))
                << "the tag covers the start " << start->GetText();
        }
        // On a bar: the one that holds the score, or the lead-in's.
        bool isOnABar = false;
        for (const ProgressBar* bar : shown->GetNode()->GetAllInChildren<ProgressBar>()) {
            const Rect rect = bar->GetNode()->ScreenRect();
            const Vec2 centre = tag.Center();
            // The centre may lie 1 unit beyond either end of a bar, so rounding at a stretch's
            // very start does not fail the test: a bar from 100 to 200 takes 99 to 201. Vertically
            // there is no such margin.
            isOnABar |= rect.min.x - 1 <= centre.x && centre.x <= rect.max.x + 1 &&
                        rect.min.y <= centre.y && centre.y <= rect.max.y;
        }
        EXPECT_TRUE(isOnABar);
    }
}
