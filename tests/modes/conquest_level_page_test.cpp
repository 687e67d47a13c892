#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/widgets/recycling_list.h"
#include "modes/conquest/occupy_battle_vo.h"
#include "shell/game.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

struct ConquestLevelPage : GameTest {};

// Rectangles on the screen grow upwards: a top is a `max.y`.

/// Loosens comparisons of window pixels by what a scaled layout rounds away.
constexpr float kPixel = 0.5f;

}  // namespace

// The list opens on the level to play. A row cut by the list's top edge seems to hide under the
// star track above it, so every row there starts inside the list, and the level to play is whole:
// from the first level, through the middle, to the last and past it, in the windows of the three
// languages' players.
TEST_F(ConquestLevelPage, OpensOnWholeRowsWithTheLevelToPlayAmongThem) {
    Boot();
    Game::EnterOccupyBattle();
    for (const Vec2 size : {Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{1260, 540}}) {
        Scene::SetScreenSize(size);
        for (const int unlocked : {1, 2, 6, 13, 19, 20, 21}) {
            UIPage::ClosePage("OccupyLevelPage");
            Game::user->OccupyBattleVo().unlockedMaxLv = unlocked;
            UIPage* page = UIPage::ShowPage("OccupyLevelPage");
            Play(0.1);
            const auto& list = *page->GetNode()->Find("listAdapter")->Get<RecyclingList>();
            const Rect view = list.GetNode()->ScreenRect();
            const std::string where =
                fmt::format("at {}x{}, level {} to play", size.x, size.y, unlocked);
            for (int index = 0; index < list.Count(); ++index) {
                const Node* cell = list.CellAt(index);
                if (!cell || !cell->ScreenRect().Overlaps(view)) continue;
                EXPECT_LE(cell->ScreenRect().max.y, view.max.y + kPixel)
                    << where << ": level " << index + 1 << " starts above the list";
            }
            const Node* current = list.CellAt(std::min(unlocked, 20) - 1);
            ASSERT_NE(current, nullptr) << where;
            const Rect rect = current->ScreenRect();
            EXPECT_TRUE(rect.min.y >= view.min.y - kPixel && rect.max.y <= view.max.y + kPixel)
                << where << ": the level to play is cut";
        }
    }
}

// A passed level's stars stand between its title and its first reward, and in English, whose play
// button is the widest, they once ran under the reward.
TEST_F(ConquestLevelPage, APassedLevelsStarsStandClearOfItsFirstReward) {
    Boot();
    OccupyBattleVo& record = Game::user->OccupyBattleVo();
    record.unlockedMaxLv = 21;
    record.levelStars.assign(20, 3);
    Game::EnterOccupyBattle();
    for (const Vec2 size : {Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{1260, 540}}) {
        Scene::SetScreenSize(size);
        Play(0.1);
        const auto& list = *UIPage::FindPage("OccupyLevelPage")
                                ->GetNode()
                                ->Find("listAdapter")
                                ->Get<RecyclingList>();
        const Node* row = list.CellAt(19);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->Find("starsRow")->ScreenRect().Overlaps(row->Find("item1")->ScreenRect()))
            << "at " << size.x << "x" << size.y;
    }
}
