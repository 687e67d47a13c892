/*
 * Checks how tasks count and how an island hands them out. The first fixture creates single tasks
 * and feeds them through game actions or emitted events. The second writes rows of task steps into
 * the config before landing, then reads the slots by the targets shown there. Rows must be added
 * before Land, which builds the tasks from them.
 */
#include "config/island_tables.h"
#include "config/recruit_tables.h"
#include "config/task_tables.h"
#include "islands/task/kinds/accum_task.h"
#include "support/small_world.h"

namespace {

class TaskKinds : public SmallWorld {
protected:
    static std::shared_ptr<Task> Start(TaskType type, int subType, const std::string& param,
                                       bool recounts = false) {
        const auto vo = std::make_shared<TaskVo>();
        // An unset target makes the new task take its target from param.
        vo->target = TaskVo::kUnsetTarget;
        const auto step =
            std::make_shared<TaskBranchData>(TaskKind(type, subType, recounts), param, 1);
        return TaskMgr::CreateTask(vo, step, true);
    }
};

/// Every step asks for adverts, and is told from the others by how many.
class TaskLines : public SmallWorld {
protected:
    static constexpr int kIsland = 2;

    static int Adverts() { return TaskKind(TaskType::Accum, int(AccumTaskType::WatchAd)); }

    // Ids are the island times 100 plus the index, so index 1 on island 2 is 201. A line1 of 0
    // leaves the second line of the row without a task.
    static void AddRow(int index, int line0, int line1 = 0) {
        IslandTaskCfgMgr::Instance().Add({kIsland * 100 + index, kIsland, index, Adverts(),
                                          std::to_string(line0), 1, line1 ? Adverts() : 0,
                                          std::to_string(line1), 1});
    }

    /// The target in each slot, 0 where it is empty.
    static std::vector<int> Shown() {
        std::vector<int> targets(TaskMgr::kSlotCount);
        // Placed by the task's own slot, so the order of the task list does not matter.
        for (const auto& task : Tasks().Tasks())
            targets[task->ItemIndex()] = int(task->GetTarget().ToDouble());
        return targets;
    }

    // 1000 exceeds every target used here. The event reaches the tasks in the other slots too, but
    // only the given slot is claimed.
    static void Finish(int slot) {
        Tasks().EmitTaskEvent(TaskEvent::WatchAd, 1000);
        ASSERT_TRUE(Tasks().Claim(Tasks().GetTask(slot)));
    }
};

}  // namespace

TEST_F(TaskKinds, CoinsCountOnlyGainsAndRumCountsEitherWay) {
    const auto coins = Start(TaskType::Coin, 1, "50");
    const auto rumGained = Start(TaskType::Rum, 1, "37.2");
    const auto rumSpent = Start(TaskType::Rum, 3, "60");
    for (const int change : {30, -20, 5}) {
        Game::user->AddCoin(change);
        Game::user->AddRum(change);
    }
    // The gains are 30 + 5 = 35; the loss of 20 is not taken off but counts for the task on rum
    // spent.
    EXPECT_EQ(coins->GetProgress(), 35);
    EXPECT_EQ(rumGained->GetProgress(), 35);
    // A fractional target is rounded up, 37.2 to 38.
    EXPECT_EQ(rumGained->GetTarget(), 38);
    EXPECT_EQ(rumSpent->DataVo()->progress, 20);

    Game::user->AddCoin(1000);
    // Progress stops at the target, however much more comes in.
    EXPECT_EQ(coins->GetProgress(), 50);
}

TEST_F(TaskKinds, BuildingTasksRecount) {
    Open(1)->UpdgradeBuilding(4);
    const auto levels = Start(TaskType::Building, 1, "100", true);
    const auto twoAtFive = Start(TaskType::Building, 2, "amount:2;lv:5", true);
    const auto unlock = Start(TaskType::Building, 3, "index:2", true);
    const auto automate = Start(TaskType::Building, 5, "2", true);
    // The building was there before the task: opened at level 1 and raised by 4. The second one
    // then adds its single level.
    EXPECT_EQ(levels->GetProgress(), 5);
    EXPECT_FALSE(unlock->IsFinished());

    const auto second = Open(2);
    EXPECT_EQ(levels->GetProgress(), 6);
    EXPECT_EQ(twoAtFive->GetProgress(), 1);
    EXPECT_TRUE(unlock->IsFinished());

    const auto captain = Hire(kCaptain);
    second->AppointManager(kCaptain);
    EXPECT_FALSE(automate->IsFinished());
    captain->AddLevel(2);
    // The captain leaves again straight after reaching the level, and the task still counts as
    // finished.
    second->AppointManager(0);
    EXPECT_TRUE(automate->IsFinished());
}

TEST_F(TaskKinds, CardTasksAddUpOrRecount) {
    Hire(kCaptain, 12);
    const auto gained = Start(TaskType::Card, 1, "99");
    const auto atTen = Start(TaskType::Card, 2, "amount:9;lv:10", true);
    const auto ofQuality = Start(TaskType::Card, 4, "amount:9;quality:1");
    const auto total = Start(TaskType::Card, 6, "99", true);
    // Counts the captain hired before the task began, although this task is not marked as
    // recounting.
    EXPECT_EQ(ofQuality->GetProgress(), 1);
    Hire(kCaptain + 1, 4);
    // A card that arrives at level 4 counts as three levels gained, while the total below takes in
    // every level: 12 + 4 = 16.
    EXPECT_EQ(gained->GetProgress(), 3);
    EXPECT_EQ(atTen->GetProgress(), 1);
    EXPECT_EQ(ofQuality->GetProgress(), 2);
    EXPECT_EQ(total->GetProgress(), 16);
}

TEST_F(TaskKinds, RecruitmentsCountByCardByTypeOrByDraw) {
    RecruitCfgMgr::Instance().Add({.ID = 4, .recruitType = 2});
    const auto cards = Start(TaskType::Recruit, 1, "99");
    const auto ofType = Start(TaskType::Recruit, 2, "amount:99;id:4");
    const auto draws = Start(TaskType::Recruit, 3, "99");
    Tasks().EmitTaskEvent(TaskEvent::RecruitSpecific, 1, 10);
    Tasks().EmitTaskEvent(TaskEvent::RecruitSpecific, 2, 1);
    // Two draws of 10 and 1 cards: 11 cards in all, and 2 draws. The row with id 4 has recruitType
    // 2, which matches the second event alone.
    EXPECT_EQ(cards->GetProgress(), 11);
    EXPECT_EQ(ofType->GetProgress(), 1);
    EXPECT_EQ(draws->GetProgress(), 2);
}

TEST_F(TaskKinds, AnIslandTaskIsReportedAsCompletedOnce) {
    const auto completions = Start(TaskType::Accum, int(AccumTaskType::CompleteStageTask), "9");
    const auto battles = Start(TaskType::Battle, 1, "2");
    battles->isNormalStageTask = true;
    Tasks().EmitTaskEvent(TaskEvent::BattleCompleted, 1);
    Tasks().EmitTaskEvent(TaskEvent::RumBattle, 1);
    // The two battles asked for are already done, so this one must not report the completion
    // again.
    Tasks().EmitTaskEvent(TaskEvent::RumBattle, 1);
    EXPECT_EQ(completions->GetProgress(), 1);
}

TEST_F(TaskLines, ASingleLineWithSpareStepsFillsSeveralSlots) {
    for (int index = 1; index <= 4; ++index) AddRow(index, index);
    Land(kIsland);
    EXPECT_EQ(Shown(), std::vector({1, 2, 3}));
    Finish(1);
    // The step left over moves into the slot just freed, and the other slots stay as they are.
    EXPECT_EQ(Shown(), std::vector({1, 4, 3}));
    EXPECT_FALSE(Tasks().IsCompletedAllTask());
    Finish(0);
    EXPECT_EQ(Shown(), std::vector({0, 4, 3}));
    // Two claims complete the island even though two steps are still on show.
    EXPECT_TRUE(Tasks().IsCompletedAllTask());
    // The spare steps may still be claimed, but the island's bar counts no more than it asks for.
    Finish(1);
    Finish(2);
    EXPECT_EQ(Tasks().TaskCompletedCount(), 4);
    EXPECT_EQ(Tasks().CountedTaskCount(), Tasks().TaskCount());
}

TEST_F(TaskLines, EachLineKeepsItsSlotThenLoopsAndSurvivesARestart) {
    AddRow(1, 1, 11);
    AddRow(2, 2, 12);
    const int kind = Adverts();
    LoopTaskCfgMgr::Instance().Add({1, 7, 1, kind, "101", 1, kind, "111", 1, kind, "121", 1});
    LoopTaskCfgMgr::Instance().Add({2, 7, 2, kind, "102", 1, kind, "112", 1, kind, "122", 1});
    // Works on a copy and adds it back, so that the island's other settings stay the same; 7 is
    // the group number in the two loop rows.
    IslandCfg island = *IslandCfgMgr::Instance().GetDataByID(kIsland);
    island.loopTaskId = 7;
    IslandCfgMgr::Instance().Add(island);

    Land(kIsland);
    // The rows have no third line, so the last slot starts on its loop at once.
    EXPECT_EQ(Shown(), std::vector({1, 11, 121}));
    // Slot 1 first finishes its own line with 12, then goes round the loop rows 111 and 112 and
    // starts again.
    for (const int next : {12, 111, 112, 111}) {
        Finish(1);
        EXPECT_EQ(Shown(), std::vector({1, next, 121}));
    }
    Tasks().EmitTaskEvent(TaskEvent::WatchAd, 5);
    // Landing again builds the tasks from the record, and both the step in the loop and its
    // progress of 5 come back.
    Land(kIsland);
    EXPECT_EQ(Tasks().GetTask(1)->GetProgress(), 5);
    Finish(1);
    EXPECT_EQ(Shown(), std::vector({1, 112, 121}));
}

TEST_F(TaskLines, AClaimGrantsEveryRewardOnceAndOnlyWhenFinished) {
    AddRow(1, 1);
    AddRow(2, 2);
    Land(kIsland);
    const auto task = Tasks().GetTask(0);
    const double rum = Game::user->Rum();
    const int diamonds = Game::user->AdCounter();
    // Nothing has been watched yet, so this claim is refused; the one after Finish is refused
    // because the reward has been paid.
    EXPECT_FALSE(Tasks().Claim(task));
    Finish(0);
    EXPECT_FALSE(Tasks().Claim(task));
    // Asking for the successor of a task already claimed must not move the line on a second time.
    Tasks().FindNextTask(task);

    // Measured from the balances at the start, so a second payment would show up here.
    EXPECT_EQ(Game::user->Rum(), rum + kRumPerTask);
    EXPECT_EQ(Game::user->AdCounter(), diamonds + kDiamondsPerTask);
    EXPECT_EQ(Tasks().TaskCompletedCount(), 1);
    EXPECT_EQ(Shown(), std::vector({2, 0, 0}));
}
