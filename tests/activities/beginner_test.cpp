/*
 * Boots a whole game on a chosen island, from a saved record where the case needs one, and checks
 * how the beginner activities open, run, pass into their claim period and end. The tests write
 * progress straight into the task data and emit the event that announces it, then compare the
 * activity manager, the running tasks and the user's saved record. Opening follows from the boot,
 * a change of stage or a change in the count of completed tasks, while an activity that is over
 * leaves only once played time has passed. The case of a missing table row plays an earlier run,
 * saves it and boots again on what it left.
 */
#include <gmock/gmock.h>

#include "activities/beginner/activity.h"
#include "activities/beginner/activity_mgr.h"
#include "activities/beginner/activity_vo.h"
#include "activities/beginner/ui/beginner_activity_dialog.h"
#include "base/clock.h"
#include "config/activity_tables.h"
#include "engine/scene/scene.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/task/task.h"
#include "islands/task/task_mgr.h"
#include "support/game_test.h"

namespace {

constexpr int64_t kDay = Clock::kDay;

/// The two beginner activities of the tables: the first from island 4 to 12, seven days and two
/// more to claim, with lines 1 and 2 from island 4 and line 3 from island 5; the second from island
/// 6 to 20.
class Beginner : public GameTest {
protected:
    void BootOnStage(int stage, UserVo record = {}) {
        // The argument decides the island, whatever stage the passed record carries.
        record.stage = stage;
        Boot(record);
    }

    static ActivityMgr& Mgr() { return *Game::activityMgr; }
    static std::shared_ptr<Activity> First() { return Mgr().GetActivity("beginner1"); }

    static void CompleteIslandTasks(int count) {
        TaskMgr& tasks = *Game::islandMgr->taskManager;
        // The count is set in the data itself, so the event has to follow, or nothing would tell
        // the listeners that it changed.
        Game::islandMgr->GetIsland()->DataVo().taskGroupVo->taskCompletedCount = count;
        tasks.Emit(TaskMgr::Event::TaskCompletedCountChange);
    }

    static void Finish(const std::shared_ptr<Task>& task) {
        // The target is read at the time of the call, so the same helper finishes whichever step
        // the line has reached.
        task->DataVo()->progress = task->GetTarget();
        task->Emit(Task::Event::TaskDataChanged);
    }

    /// A saved activity that opened `daysAgo`, with line 1 at its first step, finished or not.
    static UserVo SavedFirst(int64_t daysAgo, bool isFinished) {
        UserVo record;
        auto activity = std::make_shared<ActivityVo>();
        activity->id = "beginner1";
        // The end is counted from the opening, seven days on. Opened 8 days ago it ended one day
        // before the start, inside the two days for claiming; opened 1 day ago it still has six
        // days to run.
        activity->endTime = kStartTime - daysAgo * kDay + 7 * kDay;
        auto task = std::make_shared<TaskVo>();
        task->taskLineIndex = 1;
        task->taskId = 601;
        task->target = 2;
        task->progress = isFinished ? 2 : 0;
        // The key repeats the task's own line index, since lines are looked up by it.
        activity->tasks.Add(1, task);
        record.activityVos.Add("beginner1", activity);
        return record;
    }
};

TEST_F(Beginner, OpensAtTheFifthTaskOfTheFourthIslandAndNotBefore) {
    BootOnStage(4);
    // Four completed tasks are one short of what island 4 asks for.
    CompleteIslandTasks(4);
    EXPECT_TRUE(Mgr().Activities().empty());

    int added = 0;
    // Registered only after the count of four, so the counter sees just the opening that the fifth
    // task brings.
    Mgr().On(ActivityMgr::Event::AddNewActivity, EventHandler(&Mgr(), [&added] { ++added; }));
    CompleteIslandTasks(5);

    // Only the first reaches down to island 4, and it opens its two lines of that island.
    ASSERT_EQ(Mgr().Activities().size(), 1u);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(First()->GetState(), ActivityState::Ongoing);
    EXPECT_THAT(First()->DictTasks(), testing::SizeIs(2));
    EXPECT_EQ(Game::user->activityVos().Get("beginner1")->endTime, Clock::NowSeconds() + 7 * kDay);
}

TEST_F(Beginner, ASetOpensTogetherAndNothingMoreUntilItHasEnded) {
    // Island 6 lies in both ranges, 4 to 12 and 6 to 20, so both activities open during the boot,
    // without a count of completed tasks.
    BootOnStage(6);
    ASSERT_EQ(Mgr().Activities().size(), 2u);
    EXPECT_THAT(First()->DictTasks(), testing::SizeIs(3));  // line 3 opens from island 5

    Mgr().RemoveActivity(First());
    // The first activity's range still covers island 6, so this second look would bring it back if
    // a set did not have to end as a whole.
    Mgr().StageChange();
    EXPECT_EQ(Mgr().Activities().size(), 1u);  // the other of the set still runs
}

TEST_F(Beginner, ARestartInTheClaimPeriodKeepsWhatIsFinishedAndUnclaimed) {
    BootOnStage(5, SavedFirst(8, true));
    ASSERT_TRUE(First());
    EXPECT_EQ(First()->GetState(), ActivityState::Rewarded);
    EXPECT_EQ(First()->GetFinishedCount(), 1);
    EXPECT_THAT(First()->DictTasks(), testing::SizeIs(1));  // no new line in the claim period
}

TEST_F(Beginner, ASavedActivityIsRebuiltOnTheFourthIslandBeforeItsTasksAreCounted) {
    // No task is counted in this test, so the activity can only come from the record and not from
    // the rule of the fifth task.
    BootOnStage(4, SavedFirst(1, false));
    ASSERT_TRUE(First());
    EXPECT_EQ(First()->GetState(), ActivityState::Ongoing);
}

TEST_F(Beginner, ARecordThatTheTablesLackIsKeptWholeUntilItsRowReturns) {
    UserVo record = SavedFirst(1, true);
    auto withdrawn = std::make_shared<ActivityVo>(*record.activityVos["beginner1"]);
    withdrawn->id = "withdrawn";
    auto lineWithdrawn = std::make_shared<TaskVo>(*withdrawn->tasks[1]);
    lineWithdrawn->taskLineIndex = 99;
    withdrawn->tasks.Add(99, lineWithdrawn);
    // Emptied so that "beginner1" is not saved as well; the renamed copy is the one activity in
    // the record.
    record.activityVos = {};
    record.activityVos.Add("withdrawn", withdrawn);
    EarlierRun([&] {
        BootOnStage(6, record);
        // Its end is still six days ahead, so the resting record counts as a running set and keeps
        // the two activities of island 6 from opening.
        EXPECT_TRUE(Mgr().Activities().empty()) << "it rests without its row, and holds the rest";
        Game::user->Save();
    });

    // The tables are filled before the boot so that the returned row is already there when the
    // saved record is matched against it. The row is a copy of the first activity's with another
    // id.
    FillTablesEarly();
    ActivityCfg returned = *ActivityCfgMgr::Instance().GetDataByID("beginner1");
    returned.id = "withdrawn";
    ActivityCfgMgr::Instance().Add(returned);
    // No record is passed here, so the game starts from what the earlier run saved.
    Boot();
    ASSERT_TRUE(Mgr().GetActivity("withdrawn"));
    ActivityVo& kept = *Game::user->activityVos()["withdrawn"];
    ASSERT_TRUE(kept.tasks.ContainsKey(1));
    EXPECT_EQ(kept.tasks[1]->progress, 2);
    EXPECT_TRUE(kept.tasks.ContainsKey(99)) << "a line that the tables lack keeps its place too";
}

TEST_F(Beginner, AnEndedRecordThatTheTablesLackIsLetGoAndTheActivitiesOpenAsUsual) {
    auto stale = std::make_shared<ActivityVo>();
    stale->id = "retired";
    // One second before the start is enough to count as ended, unlike the record in the test
    // above, which has days left.
    stale->endTime = kStartTime - 1;
    UserVo record;
    record.activityVos.Add("retired", stale);
    BootOnStage(6, record);

    EXPECT_FALSE(Game::user->activityVos().ContainsKey("retired"));
    // With the ended record gone nothing holds the set back, and both activities open.
    EXPECT_EQ(Mgr().Activities().size(), 2u);
}

TEST_F(Beginner, ClaimingMovesALineOnAndTheLastStepClosesIt) {
    BootOnStage(6);
    const auto activity = First();
    const auto task = activity->DictTasks().at(1);
    // A line has three steps. The first two claims hand back the same task object, moved on to an
    // unfinished step, and the progress along the line counts the claims made: 1, then 2.
    for (int step = 1; step < 3; ++step) {
        Finish(task);
        EXPECT_EQ(activity->GetNextTask(1), task);
        EXPECT_EQ(task->DataVo()->taskLineProgress, step);
        EXPECT_FALSE(task->IsFinished());
    }
    Finish(task);
    // The third claim has no step to move to, so it returns null and the line leaves the running
    // tasks.
    EXPECT_EQ(activity->GetNextTask(1), nullptr);
    EXPECT_FALSE(activity->DictTasks().contains(1));
    // The closed line stays saved, past its end, so that it never opens again.
    EXPECT_EQ(Game::user->activityVos().Get("beginner1")->tasks.Get(1)->taskLineProgress, 3);
}

TEST_F(Beginner, AnActivityWhoseLinesHaveAllClosedLeavesAtTheNextSecond) {
    BootOnStage(6);
    const auto activity = First();
    for (int order : {1, 2, 3}) {
        // Fetched once for the line, because one task object serves all three steps.
        const auto task = activity->DictTasks().at(order);
        for (int step = 0; step < 3; ++step) {
            Finish(task);
            activity->GetNextTask(order);
        }
    }
    std::string removed;
    Mgr().On(ActivityMgr::Event::RemoveActivity,
             EventHandler(&Mgr(),
                          [&removed](const IEventParam* id) { removed = *id->As<std::string>(); }));
    // Long enough to pass a full second, which is when the activity is found to have no lines
    // left.
    Play(1.5);
    EXPECT_EQ(removed, "beginner1");
    EXPECT_FALSE(Game::user->activityVos().ContainsKey("beginner1"));
}

TEST_F(Beginner, SailingPastTheLastIslandStartsTheClaimPeriodAtOnce) {
    BootOnStage(12);
    const auto activity = First();
    Finish(activity->DictTasks().at(1));
    // Island 13 is past the first activity's last one, 12, though its seven days have hardly
    // begun.
    Game::user->GotoNextStage();

    EXPECT_EQ(activity->GetState(), ActivityState::Ongoing);  // until the next second
    Play(1.5);
    EXPECT_EQ(activity->GetState(), ActivityState::Rewarded);
    EXPECT_TRUE(activity->DictTasks().at(2)->IsDiscard());
    EXPECT_FALSE(activity->DictTasks().at(1)->IsDiscard());
}

TEST_F(Beginner, TheDialogShowsOnlyTheLinesOfTheActivityItShowsFinishedFirst) {
    BootOnStage(6);
    Finish(First()->DictTasks().at(3));
    UIPage::ShowPage<BeginnerActivityDialog>(First());
    Play(0.2);
    // The reference is used again after the page has been closed and shown anew, so the test
    // relies on both showings using one page object.
    auto& dialog = *UIPage::GetPage<BeginnerActivityDialog>();
    const auto orders = [&dialog] {
        std::vector<int> shown;
        for (int order = 1; order <= 3; ++order) {
            if (const auto* item = dialog.GetItem(order)) {
                shown.push_back(item->GetNode()->SiblingIndex() * 10 + order);
            }
        }
        return shown;
    };
    EXPECT_THAT(orders(), testing::ElementsAre(11, 22, 3));  // line 3 first, then 1 and 2

    UIPage::ClosePage<BeginnerActivityDialog>();
    UIPage::ShowPage<BeginnerActivityDialog>(Mgr().GetActivity("beginner2"));
    Play(0.2);
    EXPECT_EQ(dialog.GetItem(3), nullptr);  // the first activity's row went
    EXPECT_EQ(dialog.GetItem(1)->GetTask(), Mgr().GetActivity("beginner2")->DictTasks().at(1));

    // Claiming leaves the row on the next step of the line.
    Finish(Mgr().GetActivity("beginner2")->DictTasks().at(1));
    dialog.ItemGetReward(*dialog.GetItem(1));
    EXPECT_EQ(dialog.GetItem(1)->GetTask()->DataVo()->taskLineProgress, 1);
    EXPECT_FALSE(dialog.GetItem(1)->GetTask()->IsFinished());
}

}  // namespace
