/*
 * Builds an island's task lines from the tables, binds a live task to each saved record and moves
 * a line on when one of its tasks is claimed. A record finds its step again by line and position
 * through `GetTaskBranchData`, so the lines must be parsed before any task is started.
 * `taskGroupVo` holds what is saved and `tasks` what is live, and a claim removes the task from
 * both. `InitTask` has to run before a claim, as it supplies the group that the progress methods
 * read.
 */
#include "islands/task/task_mgr.h"

#include "base/log.h"
#include "config/island_tables.h"
#include "config/task_tables.h"
#include "islands/island_analytics.h"
#include "islands/island_mgr.h"
#include "islands/task/kinds/accum_task.h"
#include "islands/task/kinds/arrive_stage_task.h"
#include "islands/task/kinds/battle_task.h"
#include "islands/task/kinds/building_task.h"
#include "islands/task/kinds/card_task.h"
#include "islands/task/kinds/coin_task.h"
#include "islands/task/kinds/collect_task.h"
#include "islands/task/kinds/recruit_task.h"
#include "islands/task/kinds/rum_task.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/user.h"
#include "world/new_world/new_world_mgr.h"

namespace {

/// What one row of the task tables says about one line.
struct TaskColumn {
    int taskId;
    // Refers to the text inside the table row, so a column must not outlive its row; `ToStep`
    // makes the step its own copy.
    const std::string& param;
    int rewardId;

    std::shared_ptr<const TaskBranchData> ToStep() const {
        return std::make_shared<TaskBranchData>(taskId, param, rewardId);
    }
};

template <typename Row>
std::array<TaskColumn, TaskMgr::kSlotCount> ColumnsOf(const Row& row) {
    return {{{row.task0, row.task0_param, row.task0_reward},
             {row.task1, row.task1_param, row.task1_reward},
             {row.task2, row.task2_param, row.task2_reward}}};
}

std::shared_ptr<Task> MakeTask(TaskType kind) {
    switch (kind) {
        case TaskType::Building: return std::make_shared<BuildingTask>();
        case TaskType::Coin: return std::make_shared<CoinTask>();
        case TaskType::Rum: return std::make_shared<RumTask>();
        case TaskType::Card: return std::make_shared<CardTask>();
        case TaskType::Battle: return std::make_shared<BattleTask>();
        case TaskType::Recruit: return std::make_shared<RecruitTask>();
        case TaskType::ArriveStage: return std::make_shared<ArriveStageTask>();
        case TaskType::Accum: return std::make_shared<AccumTask>();
        case TaskType::Collect: return std::make_shared<CollectTask>();
    }
    // The kind is cast from a table value, so it may match no enumerator and fall out of the
    // switch to here.
    Log::Error("任务类型错误 taskType = {}", static_cast<int>(kind));
    return nullptr;
}

}  // namespace

void TaskMgr::InitTask(std::shared_ptr<TaskGroupVo> groupVo, int islandId, int tasksToSail) {
    // The parsers only append, so without this the steps of the previous island would stay at the
    // front of each line.
    Clear();
    taskGroupVo = std::move(groupVo);
    taskCount = tasksToSail;
    ParseIslandBranchTask(islandId);
    ParseLoopTask(islandId);
    // An empty list alone does not mean a new island: once every line has run out the list is
    // empty too, but the completed count is above 0 and nothing is handed out again.
    if (taskGroupVo->taskVos.empty() && taskGroupVo->taskCompletedCount == 0) HandOutFirstTasks();

    std::ranges::stable_sort(taskGroupVo->taskVos, {}, &TaskVo::itemIndex);
    for (const auto& taskVo : taskGroupVo->taskVos) {
        // A task that was finished before the player came is no news.
        if (const auto task = StartTask(taskVo, false))
            task->isCanShowFinishPrompt = !task->IsFinished();
    }
    Emit(Event::TaskDataChanged);
}

void TaskMgr::Clear() {
    for (const auto& task : tasks) task->Clear();
    tasks.clear();
    lines = {};
}

void TaskMgr::ParseIslandBranchTask(int islandId) {
    // Set before the early returns, so that an island without usable rows does not inherit the
    // count of the one before.
    showTaskItemCount = 1;
    const auto rows = GetIslandTaskCfgs(islandId);
    if (rows.empty()) return;
    const auto first = std::ranges::find(rows, 1, &IslandTaskCfg::index);
    if (first == rows.end()) {
        Log::Error("任务数据错误 islandId = {}", islandId);
        return;
    }

    // The row with index 1 alone decides the number of lines: with task0 and task1 filled but no
    // task2 there are 2, and a task2 in a later row is then left out.
    const int lineCount = (*first)->task2 != 0 ? 3 : (*first)->task1 != 0 ? 2 : 1;
    for (const IslandTaskCfg* row : rows) {
        const auto columns = ColumnsOf(*row);
        for (int line = 0; line < lineCount; ++line) {
            // Empty cells are skipped, so positions have no gaps: a line filled only in the first
            // and third rows has positions 0 and 1.
            if (columns[line].taskId != 0) lines[line].fixedSteps.push_back(columns[line].ToStep());
        }
    }
    if (lineCount == 1) {
        // Each step more than the island needs gives the player one more to choose from.
        const int spareSteps = static_cast<int>(lines[0].fixedSteps.size()) - taskCount;
        // With 10 tasks to sail, 11 steps show 2 at once, and 12 or more show 3. Fewer steps than
        // needed give a number below 1, which `HandOutFirstTasks` treats like 1.
        showTaskItemCount = std::min(kSlotCount, spareSteps + 1);
    }
}

void TaskMgr::ParseLoopTask(int islandId) {
    const IslandCfg* island = IslandCfgMgr::Instance().GetDataByID(islandId);
    if (!island || island->loopTaskId == 0) return;
    for (const LoopTaskCfg& row : LoopTaskCfgMgr::Instance().Dict()) {
        if (row.type != island->loopTaskId) continue;
        const auto columns = ColumnsOf(row);
        for (int line = 0; line < kSlotCount; ++line) {
            lines[line].loopSteps.push_back(columns[line].ToStep());
        }
    }
}

void TaskMgr::HandOutFirstTasks() {
    if (showTaskItemCount > 1) {
        // The single line is spread over the slots, slot 0 taking position 0, slot 1 position 1
        // and so on. The last position handed out is recorded, so with 3 slots it is 2 and the
        // next claim hands out position 3.
        for (int slot = 0; slot < showTaskItemCount; ++slot) CreateTaskVo(0, slot, slot);
        RecordTaskLineProgress(0, showTaskItemCount - 1);
    } else {
        // No progress needs recording here, since a line without an entry reads as position 0. A
        // line with no fixed steps starts on its first loop step, and one with no steps at all
        // gets no record.
        for (int line = 0; line < kSlotCount; ++line) CreateTaskVo(line, 0, line);
    }
}

/// Null when the line has no step there.
std::shared_ptr<TaskVo> TaskMgr::CreateTaskVo(int lineIndex, int lineProgress, int itemIndex) {
    const auto step = GetTaskBranchData(lineIndex, lineProgress);
    if (!step) return nullptr;
    const auto taskVo = std::make_shared<TaskVo>();
    taskVo->taskId = step->taskId;
    taskVo->taskLineIndex = lineIndex;
    taskVo->taskLineProgress = lineProgress;
    taskVo->itemIndex = itemIndex;
    // How the target is worked out depends on the kind of task, so the record carries this marker
    // until a task is bound to it.
    taskVo->target = TaskVo::kUnsetTarget;
    taskGroupVo->taskVos.push_back(taskVo);
    return taskVo;
}

std::shared_ptr<Task> TaskMgr::StartTask(const std::shared_ptr<TaskVo>& taskVo,
                                         bool isCanShowFinishPrompt) {
    const auto step = GetTaskBranchData(taskVo->taskLineIndex, taskVo->taskLineProgress);
    const auto task = CreateTask(taskVo, step, isCanShowFinishPrompt);
    // The record stays in the saved group although nothing live stands for it.
    if (!task) return nullptr;
    task->isNormalStageTask = Game::islandMgr->IsNormalModel();
    // Keeps `tasks` in slot order: a replacement for slot 1 goes between the tasks of slots 0 and
    // 2.
    tasks.insert(std::ranges::upper_bound(tasks, task->ItemIndex(), {}, &Task::ItemIndex), task);
    return task;
}

std::shared_ptr<Task> TaskMgr::CreateTask(std::shared_ptr<TaskVo> taskVo,
                                          std::shared_ptr<const TaskBranchData> branchData,
                                          bool isCanShowFinishPrompt) {
    if (!branchData || !branchData->dataTypeCfg) return nullptr;
    const auto task = MakeTask(static_cast<TaskType>(branchData->dataTypeCfg->taskType));
    if (!task) return nullptr;
    task->isCanShowFinishPrompt = isCanShowFinishPrompt;
    task->InitTask(std::move(taskVo), std::move(branchData));
    return task;
}

void TaskMgr::EmitTaskEvent(EventKey eventType, const BigDouble& kind, const BigDouble& amount) {
    Emit(eventType, EventParam2<BigDouble>(kind, amount));
}

std::shared_ptr<Task> TaskMgr::GetTask(int itemIndex) const {
    const auto found = std::ranges::find(tasks, itemIndex, &Task::ItemIndex);
    return found != tasks.end() ? *found : nullptr;
}

bool TaskMgr::IsCanClaimTaskReward() const {
    return std::ranges::any_of(tasks, &Task::IsFinished);
}

int TaskMgr::TaskCompletedCount() const {
    return taskGroupVo ? taskGroupVo->taskCompletedCount : 0;
}

bool TaskMgr::IsLive(const std::shared_ptr<Task>& task) const {
    return std::ranges::find(tasks, task) != tasks.end();
}

std::optional<std::vector<RewardData>> TaskMgr::Claim(const std::shared_ptr<Task>& task) {
    // `FindNextTask` takes the task out of `tasks`, so a second claim of the same one stops here
    // and grants nothing twice.
    if (!IsLive(task) || !task->IsFinished()) return std::nullopt;
    // Asked for once, because random boxes are rolled at each call; the caller must be shown the
    // same rewards that were granted.
    auto rewards = task->GetTaskReward();
    Game::rewardMgr->ApplyReward(rewards, "Task");
    FindNextTask(task);
    // Comes after `FindNextTask`, so the count already includes this task.
    IslandAnalytics::TaskClaimed(TaskCompletedCount(), taskCount);
    return rewards;
}

// Taken by value: the copy keeps the task and its record alive through the erasures, after which
// the line and slot are still read from them.
void TaskMgr::FindNextTask(std::shared_ptr<Task> task) {
    if (!IsLive(task)) return;
    std::erase(taskGroupVo->taskVos, task->DataVo());
    std::erase(tasks, task);
    task->Clear();
    ++taskGroupVo->taskCompletedCount;

    const int line = task->DataVo()->taskLineIndex;
    const int slot = task->ItemIndex();
    const bool isNewWorld = Game::islandMgr->IsNewWorldModel();
    auto next = AdvanceLine(line, slot);
    // In the new world a line that has run out lends its slot to the other one.
    if (!next && isNewWorld) next = AdvanceLine(line == 0 ? 1 : 0, slot);
    if (next) StartTask(next, true);

    // Sent once the replacement is in place, so a listener that calls `GetTask` with the slot gets
    // the new task, or null if no step was left.
    Emit(Event::TaskCompletedCountChange);
    Emit(Event::NextTask, slot);
    Game::user->MarkDataDirty();
    if (isNewWorld) Game::newWorldMgr->UpdateKeyPointProgress();
}

std::shared_ptr<TaskVo> TaskMgr::AdvanceLine(int lineIndex, int itemIndex) {
    const int position = GetTaskLineProgress(lineIndex) + 1;
    // Recorded even when the line has no step there: after the last of 5 steps, position 4, the
    // progress becomes 5 and null is returned.
    RecordTaskLineProgress(lineIndex, position);
    return CreateTaskVo(lineIndex, position, itemIndex);
}

std::shared_ptr<const TaskBranchData> TaskMgr::GetTaskBranchData(int taskLineIndex,
                                                                 int taskLineProgress) const {
    if (taskLineIndex < 0 || taskLineIndex >= kSlotCount || taskLineProgress < 0) return nullptr;
    const auto& [fixedSteps, loopSteps] = lines[taskLineIndex];
    const auto position = static_cast<size_t>(taskLineProgress);
    if (position < fixedSteps.size()) return fixedSteps[position];
    if (loopSteps.empty()) return nullptr;
    // With 4 fixed and 3 loop steps, position 4 is loop step 0 and position 8 is (8 - 4) % 3 = 1.
    // The empty check above also keeps the divisor from being 0.
    return loopSteps[(position - fixedSteps.size()) % loopSteps.size()];
}

int TaskMgr::GetTaskLineProgress(int taskLine) const {
    const int* progress = taskGroupVo->dictTaskLineProgress.Find(taskLine);
    return progress ? *progress : 0;
}

void TaskMgr::RecordTaskLineProgress(int taskLineIndex, int lineProgress) {
    taskGroupVo->dictTaskLineProgress[taskLineIndex] = lineProgress;
}

std::vector<const IslandTaskCfg*> TaskMgr::GetIslandTaskCfgs(int islandId) {
    std::vector<const IslandTaskCfg*> rows;
    for (const IslandTaskCfg& row : IslandTaskCfgMgr::Instance().Dict()) {
        if (row.islandId == islandId) rows.push_back(&row);
    }
    // Logged but not fatal: callers get an empty list and go on without fixed steps.
    if (rows.empty()) Log::Error("任务数据错误 islandId = {}", islandId);
    return rows;
}

std::vector<RewardData> TaskMgr::GetAllTaskRewareds(int islandId, bool isAutoOpenBoxPropRandom) {
    std::vector<RewardData> all;
    for (const IslandTaskCfg* row : GetIslandTaskCfgs(islandId)) {
        for (const TaskColumn& column : ColumnsOf(*row)) {
            if (column.taskId == 0) continue;
            std::ranges::copy(
                Game::rewardMgr->ParseReward(column.rewardId, isAutoOpenBoxPropRandom),
                std::back_inserter(all));
        }
    }
    return RewardManager::MegerRewards(all);
}
