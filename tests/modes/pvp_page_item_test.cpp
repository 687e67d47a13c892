#include "modes/arena/ui/pvp_page_item.h"

#include <gtest/gtest.h>

#include "engine/draw/image.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/arena/pvp_track.h"
#include "support/game_test.h"
#include "ui/ui_page.h"
#include "ui/widgets/progress_bar.h"

namespace {

struct ArenaPage : GameTest {};

float FillOf(const Node& part) {
    return part.GetAllInChildren<ProgressBar>().front()->FillImage()->FillAmount();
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
    EXPECT_GT(FillOf(*subLevels[1]->GetNode()), 0.3);
    EXPECT_EQ(FillOf(*subLevels[2]->GetNode()), 0);

    const Rect bar =
        subLevels[1]->GetNode()->GetAllInChildren<ProgressBar>().front()->GetNode()->ScreenRect();
    const float marker = shown->GetNode()->Find("curScoreTf")->ScreenRect().Center().x;
    EXPECT_GT(marker, bar.min.x);
    EXPECT_LT(marker, bar.max.x);
}
