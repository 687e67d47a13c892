/*
 * Runs one activity on top of its saved record, which holds the end time and the progress of the
 * lines, while live tasks are built from it for the current steps. The state comes from the clock
 * and, after the end time, from the count of finished tasks, so tasks must exist before it is
 * worked out; lines open only while it is Ongoing. A claim pays the reward, moves the line on and
 * tells listeners.
 */
#include "activities/beginner/activity.h"

#include "activities/beginner/activity_vo.h"
#include "activities/task_line.h"
#include "base/clock.h"
#include "base/log.h"
#include "config/activity_tables.h"
#include "config/localization.h"
#include "islands/island_mgr.h"
#include "islands/task/task.h"
#include "islands/task/task_branch_data.h"
#include "islands/task/task_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

void Activity::Init(std::shared_ptr<ActivityVo> activityVo, const ActivityCfg& cfg, int initStage) {
    dataVo = std::move(activityVo);
    // Held by pointer, so the table row must outlive this activity.
    dataCfg = &cfg;
    activityId = dataVo->id;
    stage = initStage;
    ResetDelayClaimRewardTime();
    InitCfgDatas();
    // The saved tasks first: the state counts the finished ones, and a restart in the claim
    // period must not take those for nothing left to claim.
    RebuildSavedTasks();
    UpdateState(Tools::GetSystemTimeInSeconds());
    OpenNewLines(stage);
}

// Has to run again whenever endTime changes, as in StageChange; with afterDay 3 the claim period
// lasts three days past endTime.
void Activity::ResetDelayClaimRewardTime() {
    rewardDelayTime = dataVo->endTime + int64_t{dataCfg->afterDay} * Clock::kDay;
}

void Activity::InitCfgDatas() {
    if (!dictGroupDatas.empty()) return;
    for (const ActivityTaskCfg& row : ActivityTaskCfgMgr::Instance().Dict()) {
        if (row.group != dataCfg->group || row.order == kDiscardedOrder) continue;
        // Steps keep the order of the table's rows, so progress 0 is the first row of the line.
        // The row id goes along for OpenNewLines, which looks the row up again through extraId.
        dictGroupDatas[row.order].push_back(
            std::make_shared<TaskBranchData>(row.task, row.task_param, row.task_reward, row.id));
    }
}

std::shared_ptr<const TaskBranchData> Activity::GetTaskBranchData(int order,
                                                                  int taskLineProgress) const {
    return TaskLineStep(dictGroupDatas, order, taskLineProgress);
}

void Activity::RebuildSavedTasks() {
    for (const auto& [order, taskVo] : dataVo->tasks) {
        if (dictTasks.contains(order)) continue;
        // A line that the tables lack keeps its progress in the record, without a task, so that
        // it carries on when the line returns.
        if (!dictGroupDatas.contains(order)) {
            Log::Warn("Activity {}: task line {} is not in the tables; it rests until it returns",
                      activityId, order);
            continue;
        }
        // A line whose progress is past its last step has closed, and gets no task.
        const auto step = GetTaskBranchData(taskVo->taskLineIndex, taskVo->taskLineProgress);
        if (!step) continue;
        if (auto task = TaskMgr::CreateTask(taskVo, step, false)) dictTasks[order] = task;
    }
}

void Activity::OpenNewLines(int atStage) {
    if (curState != ActivityState::Ongoing) return;
    for (const auto& [order, steps] : dictGroupDatas) {
        // Asks the record and not dictTasks: a line that has closed has no task but is still
        // recorded, and would otherwise start over.
        if (steps.empty() || dataVo->tasks.ContainsKey(order)) continue;
        const ActivityTaskCfg* first =
            ActivityTaskCfgMgr::Instance().GetDataByID(steps[0]->extraId);
        // The first step's row decides for the whole line: unlockStage 5 opens it at stage 5 or
        // later.
        if (!first || first->unlockStage > atStage) continue;
        auto taskVo = std::make_shared<TaskVo>();
        taskVo->taskLineIndex = order;
        taskVo->taskLineProgress = 0;
        taskVo->target = TaskVo::kUnsetTarget;
        taskVo->taskId = steps[0]->taskId;
        dataVo->tasks.Add(order, taskVo);
        if (auto task = TaskMgr::CreateTask(taskVo, steps[0], false)) dictTasks[order] = task;
    }
}

// Both limits are inclusive: with endTime 1000 and rewardDelayTime 5000 the state is Ongoing at
// 1000, then up to 5000 Rewarded if a finished step waits and Ended if none does, and Ended from
// 5001 on.
void Activity::UpdateState(int64_t systemTime) {
    if (rewardDelayTime < systemTime) {
        curState = ActivityState::Ended;
    } else if (dataVo->endTime >= systemTime) {
        curState = ActivityState::Ongoing;
    } else if (GetFinishedCount() == 0) {
        curState = ActivityState::Ended;
    } else {
        curState = ActivityState::Rewarded;
        ResetTaskToDiscard();
    }
}

int Activity::GetFinishedCount() const {
    int count = 0;
    for (const auto& [order, task] : dictTasks) {
        count += task->IsFinished() && !task->IsDiscard() ? 1 : 0;
    }
    return count;
}

void Activity::ResetTaskToDiscard() {
    for (const auto& [order, task] : dictTasks) {
        if (!task->IsFinished()) task->Discard();
    }
}

bool Activity::IsEnded() const {
    switch (curState) {
        // With no live task left, the activity is over before its end time.
        case ActivityState::Ongoing: return dictTasks.empty();
        case ActivityState::Rewarded: return GetFinishedCount() == 0;
        case ActivityState::Ended: return true;
        default: return false;
    }
}

std::shared_ptr<Task> Activity::GetNextTask(int order) {
    if (!dictTasks.contains(order)) return nullptr;
    auto next =
        AdvanceTaskLine(dictTasks, dictGroupDatas, order, curState == ActivityState::Rewarded);
    // Sent also when the line has closed and next is null, so that the red dot can go out.
    Emit(Event::ActivityTaskRefresh);
    return next;
}

std::shared_ptr<Task> Activity::ClaimStep(int order) {
    const auto found = dictTasks.find(order);
    if (found == dictTasks.end() || !found->second->IsFinished() || found->second->IsDiscard()) {
        return nullptr;
    }
    Log::Info("Beginner activity {}: line {} step {} claimed", activityId, order,
              found->second->DataVo()->taskLineProgress);
    // Paid before the line moves on, since GetNextTask changes dictTasks and `found` is not to be
    // used after it.
    Game::rewardMgr->ApplyReward(found->second->GetTaskReward(), "BeginnerActivity");
    auto next = GetNextTask(order);
    Game::user->MarkDataDirty();
    return next;
}

void Activity::StageChange(int newStage) {
    stage = newStage;
    // With maxStage 6, reaching stage 7 ends the run early; a maxStage of 0 sets no such limit.
    // The tag lets this happen once, or each later stage would move endTime forward again.
    if (dataCfg->maxStage > 0 && newStage >= dataCfg->maxStage + 1 && !dataVo->stageEndTag) {
        ResetTaskToDiscard();
        dataVo->stageEndTag = true;
        dataVo->endTime = Tools::GetSystemTimeInSeconds();
        ResetDelayClaimRewardTime();
    }
    OpenNewLines(newStage);
}

int64_t Activity::CountDown() const {
    return dataVo->endTime - Tools::GetSystemTimeInSeconds();
}

int64_t Activity::RewardCountDown() const {
    return rewardDelayTime - Tools::GetSystemTimeInSeconds();
}

int64_t Activity::RefreshCountDown() {
    // Before the event, so that listeners who read GetState see the state of this moment.
    UpdateState(Tools::GetSystemTimeInSeconds());
    const int64_t countDown = CountDown();
    Emit(Event::RefreshCountDown, countDown);
    return countDown;
}

void Activity::Clear() {
    Game::user->activityVos().Remove(activityId);
    for (const auto& [order, task] : dictTasks) task->Clear();
    dictTasks.clear();
    dataVo->id.clear();
    dataVo->endTime = 0;
    dataVo->tasks.Clear();
}

std::string Activity::GetName() const {
    return Localization::Get(dataCfg->name);
}
