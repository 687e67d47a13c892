#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/activity_state.h"
#include "shell/model_base.h"

class Task;
struct ActivityCfg;
struct ActivityVo;
struct TaskBranchData;

/// One running beginner activity: a few lines of island-style tasks, each line a ladder of steps of
/// which only the current one is live. After its run the player has a few days to claim what was
/// finished; what was not is dropped.
class Activity : public ModelBase {
public:
    struct Event {
        static constexpr EventKey RefreshCountDown = "RefreshCountDown";  ///< int64_t CountDown
        static constexpr EventKey ActivityTaskRefresh = "ActivityTaskRefresh";
    };

    /// Lines of this order never open, in any activity.
    static constexpr int kDiscardedOrder = 8;

    void Init(std::shared_ptr<ActivityVo> activityVo, const ActivityCfg& cfg, int stage);
    void ResetDelayClaimRewardTime();
    void UpdateState(int64_t systemTime);
    /// After the reward of a line's finished step was granted: the line's next step, or null when
    /// the line has closed (or, in the claim period, when the next step is not finished).
    std::shared_ptr<Task> GetNextTask(int order);
    /// What the claim button does: grants the finished step of the line and moves the line on.
    /// Answers the line's next step, or null when the line has closed or nothing was claimable.
    std::shared_ptr<Task> ClaimStep(int order);
    void StageChange(int stage);

    /// Null when there is no such line or the line has no step at that place.
    std::shared_ptr<const TaskBranchData> GetTaskBranchData(int order, int taskLineProgress) const;
    int GetFinishedCount() const;
    void ResetTaskToDiscard();
    bool IsEnded() const;
    int64_t RefreshCountDown();
    /// Deletes the saved record and lets go of the tasks.
    void Clear();

    std::string GetName() const;
    const std::string& GetActivityId() const { return activityId; }
    ActivityState GetState() const { return curState; }
    const ActivityCfg& GetDataCfg() const { return *dataCfg; }
    const std::map<int, std::shared_ptr<Task>>& DictTasks() const { return dictTasks; }
    int64_t CountDown() const;
    int64_t RewardCountDown() const;

private:
    void InitCfgDatas();
    /// Builds the live tasks of the saved lines.
    void RebuildSavedTasks();
    /// Opens the lines that the stage has reached, while the run lasts.
    void OpenNewLines(int stage);

    std::map<int, std::vector<std::shared_ptr<const TaskBranchData>>> dictGroupDatas;
    std::map<int, std::shared_ptr<Task>> dictTasks;
    std::shared_ptr<ActivityVo> dataVo;
    const ActivityCfg* dataCfg = nullptr;
    std::string activityId;
    int64_t rewardDelayTime = 0;
    int stage = 0;
    ActivityState curState = ActivityState::None;
};
