/*
 * Boots or loads a game and checks what its home screen shows as islands, tasks and pages change.
 * Tests look nodes up by path under the scene's canvas and let time pass with Play or PlayUntil
 * between an action and its check. They share the game's globals, such as Game::islandMgr and
 * Game::user, so each one boots or starts loading before it asks anything.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "islands/island_mgr.h"
#include "islands/task/task.h"
#include "support/game_test.h"
#include "ui/captain_room/captain_room_page.h"
#include "ui/effects/fades.h"
#include "ui/home/home_bottom_page.h"
#include "ui/home/home_ui_action_mgr.h"
#include "ui/home/new_func_prompt_dialog.h"
#include "ui/ui.h"

namespace {

class Home : public GameTest {
protected:
    void BootOnStage(int stage) {
        UserVo record;
        record.stage = stage;
        Boot(record);
    }

    static HomeBottomPage& Bar() { return *UIPage::GetPage<HomeBottomPage>(); }
    // The path has to exist on the canvas, as the result of Find is used unchecked; a page that is
    // merely hidden gives false.
    static bool IsShown(std::string_view path) {
        return Scene::Canvas()->Find(path)->IsActiveInHierarchy();
    }
    static void CompleteTask() {
        TaskMgr& tasks = *Game::islandMgr->taskManager;
        tasks.FindNextTask(tasks.Tasks().front());
    }
};

TEST_F(Home, TheLoadingBarPassesItsMarksInOrder) {
    std::vector<std::string> shown;
    StartLoading();
    PlayUntil([&shown] {
        if (const Node* bar = Scene::Canvas()->Find("LoadingScreen/progress")) {
            const std::string& percent = bar->GetInChildren<Text>()->GetText();
            // Keeps a percentage only when it differs from the last one kept, so a mark is listed
            // once however many frames it stays up.
            if (shown.empty() || shown.back() != percent) shown.push_back(percent);
        }
        return Launch::IsReady();
    });

    EXPECT_THAT(
        shown, testing::ElementsAre("0%", "11%", "21%", "30%", "40%", "60%", "70%", "90%", "100%"));
    EXPECT_EQ(Scene::Canvas()->Find("LoadingScreen"), nullptr);
}

// The screen's waits add up to 0.7 s, and its work takes fewer frames than that: it is done
// meanwhile, so the cover starts as the waits end rather than that long after the work.
TEST_F(Home, TheLoadingScreensWorkIsDoneWithinItsWaits) {
    StartLoading();
    // The screen shows at the end of the frame that makes it.
    bool isMade = false;
    std::optional<double> shownAt;
    PlayUntil([&] {
        // Looked at before isMade is updated, so the time is taken one poll after the screen is
        // first found.
        if (isMade && !shownAt) shownAt = Time::Now();
        isMade = isMade || Scene::Canvas()->Find("LoadingScreen");
        return shownAt && TransitionEffectMgr::Instance().IsShowing();
    });
    ASSERT_TRUE(shownAt);

    EXPECT_NEAR(Time::Now() - *shownAt, 0.7, Scene::kFrameSeconds);
    for (const char* page :
         {"HomeTopPage", "HomeBottomPage", "TaskPage", "PackBottomPage", "OfflineRewardDialog"}) {
        EXPECT_NE(UIPage::FindPage(page), nullptr) << page;
    }
    EXPECT_EQ(Scene::Canvas()->Find("LoadingScreen/progress")->GetInChildren<Text>()->GetText(),
              "100%");
}

TEST_F(Home, AFunctionOpensWithItsTasksAndNotWithThoseOfTheLastIsland) {
    Boot();
    while (!Game::islandMgr->taskManager->IsCompletedAllTask()) CompleteTask();
    EXPECT_TRUE(IsShown("HomeTopPage/passStageGo"));

    Game::islandMgr->GotoNextIsland();
    Play(3);
    EXPECT_FALSE(IsShown("HomeTopPage/passStageGo"));
    // The lock is checked before one more task is done: with a limit of 3 it must hold after 0, 1
    // and 2 tasks and open with the third.
    for (int done = 0; done < ConstDefine::UnLockCardTaskLimit; ++done) {
        EXPECT_TRUE(IsShown("cardGo/objLock"));
        EXPECT_EQ(Game::user->GetRecordStatus("Card"), 0);
        CompleteTask();
    }

    EXPECT_FALSE(IsShown("cardGo/objLock"));
    EXPECT_EQ(Game::user->GetRecordStatus("Card"), 1);
    EXPECT_TRUE(Bar().IsUnlockFunc(FuncType::Card));
    EXPECT_FALSE(Bar().IsUnlockFunc(FuncType::Shop));
}

TEST_F(Home, JumpingToAPageThatIsOpenKeepsTheWayHome) {
    BootOnStage(4);
    Bar().OnChangeSelect(HomeFuncType::CaptainRoom);
    Bar().ShowFullScreenPage("PromptDialog");
    // The captain's room is open already, under the prompt. Choosing it again must close the
    // prompt and still leave the bottom bar to come back to when the room closes.
    Bar().OnChangeSelect(HomeFuncType::CaptainRoom);
    EXPECT_TRUE(IsShown("CaptainRoomPage"));
    EXPECT_FALSE(UIPage::IsOpen("PromptDialog"));

    UIPage::ClosePage<CaptainRoomPage>();
    EXPECT_TRUE(IsShown("HomeBottomPage"));
    EXPECT_FALSE(IsShown("CaptainRoomPage"));
    // The buttons slide in on the way home: at -400 right after the close, at 0 half a second
    // later.
    EXPECT_EQ(HomeUIActionMgr::homeBottomBtns->AnchoredPosition().x, -400);
    Play(0.5);
    EXPECT_EQ(HomeUIActionMgr::homeBottomBtns->AnchoredPosition().x, 0);
}

TEST_F(Home, ANewFunctionIsAnnouncedOnceAndCannotBeSkippedAtOnce) {
    BootOnStage(8);
    int landings = 0;
    const auto announce = [&landings](int limitStage) {
        NewFuncPromptDialog::CheckShowNewFuncPrompt(FuncType::Trade, limitStage, {},
                                                    [&] { ++landings; });
        return UIPage::IsOpen("NewFuncPromptDialog");
    };
    // Calls the dialog's handler directly, so it is the handler that has to refuse an early tap.
    const auto tap = [] {
        (*Handler::Find(*UIPage::FindPage<NewFuncPromptDialog>(), "OnCloseClicked"))({});
    };
    // At stage 8 a limit of 0 or 9 announces nothing; only the limit equal to the stage does.
    EXPECT_FALSE(announce(0));
    EXPECT_FALSE(announce(9));
    ASSERT_TRUE(announce(8));

    // The tap at 0.3 s is refused and the one at 0.5 s is taken.
    Play(0.3);
    tap();
    EXPECT_TRUE(UIPage::IsOpen("NewFuncPromptDialog"));
    Play(0.2);
    tap();
    Play(1);
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(announce(8));
}

TEST_F(Home, AnIslandWithoutARewardPreviewsNothing) {
    BootOnStage(80);
    EXPECT_TRUE(IsShown("HomeTopPage/propItem") || IsShown("HomeTopPage/cardReward"));
    // The stage changes without another boot, so the page already on show has to follow it.
    Game::user->SetStage(81);
    EXPECT_FALSE(IsShown("HomeTopPage/propItem") || IsShown("HomeTopPage/cardReward"));
    EXPECT_TRUE(IsShown("HomeTopPage/textStage"));
}

}  // namespace
