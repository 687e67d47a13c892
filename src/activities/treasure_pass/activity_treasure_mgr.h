#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/activity_state.h"
#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

class Task;
struct ActivityTreasureCfg;
struct ActivityTreasureRewardCfg;
struct ActivityTreasureTaskCfg;
struct ActivityTreasureVo;
struct TaskVo;

enum class ActivityTreasureRewardStatus { None, Locked, Claimed, CanClaim };

/// One mission of the pass: an island task of its own, whose completions earn experience up to
/// a number of times in each refresh period.
class ActivityTreasureData : public ModelBase {
public:
    ActivityTreasureData(const ActivityTreasureTaskCfg& taskCfg, std::shared_ptr<Task> task,
                         std::shared_ptr<TaskVo> taskVo);

    /// Earns the experience of a finished task, once per completion that still counts.
    void EventTaskDataChanged();
    void CheckFinished() { EventTaskDataChanged(); }
    void AddExp(int exp);
    void TaskFinishedLogEvent() const;

    /// Completions that earned experience in this period.
    int GetProgress() const;
    int GetTarget() const;
    bool IsFinished() const { return GetProgress() >= GetTarget(); }
    /// What the title and the description add for missions counted over the whole pass.
    std::string GetTargetName() const;
    std::string GetTargetDesc() const;
    /// The recruit mission counts only on the home voyage.
    void ChangeTaskState();
    /// Stops listening; the task is dropped after.
    void Clear();

    const ActivityTreasureTaskCfg& GetActivityTreasureTaskCfg() const { return *taskCfg; }
    const std::shared_ptr<Task>& GetTask() const { return task; }

    static bool IsCanRefreshActivityDuring(int taskId);

private:
    const ActivityTreasureTaskCfg* taskCfg;
    std::shared_ptr<Task> task;
    std::shared_ptr<TaskVo> taskVo;
};

/// One period of the pass: its missions, its levels and what has been claimed of them.
class ActivityTreasure : public ModelBase {
public:
    struct Event {
        static constexpr EventKey TaskRefreshCountDown = "RefreshCountDown";  ///< int64_t seconds
        static constexpr EventKey RefreshTask = "RefreshTask";
        static constexpr EventKey DataStatusChanged = "DataStatusChanged";
        static constexpr EventKey ClaimRewardAll = "ClaimRewardAll";
        static constexpr EventKey ActivityEndCountDown = "ActivityEndCountDown";
    };

    /// Task kinds whose progress outlives the daily refresh: the days aboard.
    static inline const std::map<int, int> dontRefresh{{43, 1}};
    /// Task kinds whose completions count over the whole pass, not per day.
    static constexpr int kWholePassIslandTasks = 96;
    static constexpr int kWholePassRecruit = 107;
    /// After the end, reached rewards can still be claimed this long.
    static constexpr int64_t rewardDelayTime = 172800;

    ~ActivityTreasure() override;

    void Init(ActivityTreasureVo& activityVo, const ActivityTreasureCfg& dataCfg);
    void RefreshTasks();
    void CheckTaskFinished();
    void ResetTaskProgress();
    void FilterClearRewardExpRecord();
    void UpdateActivityState();
    void TickPerSecond();
    void StageChange() { RefreshTasks(); }
    void StageModelChange();
    /// Ends the pass: drops its missions and clears its record.
    void Clear();

    void AddExp(int exp);
    int GetExp() const;
    /// Experience within the current level.
    int GetShowExp() const;
    /// The level that `offsetExp` more experience would make; `GetLevel(0)` is the current one.
    int GetLevel(float offsetExp) const;
    int GetBuyExpSpendDiamond() const;
    /// Takes the next price in diamonds for `BuyAddExpValue` experience, and saves. False,
    /// changing nothing, when the diamonds do not suffice.
    bool BuyExp();
    void BuyAdv(const std::function<void()>& call = {});
    bool IsBuyAdv() const;

    int64_t GetTaskRefreshCountDown() const;
    /// Seconds left.
    int64_t GetEndTime() const;

    const ActivityTreasureRewardCfg* GetActivityTreasureRewardCfgByIndex(int index) const;
    /// The free reward of a level row, then its advanced one.
    RewardList GetRewardDatas(int index) const;
    ActivityTreasureRewardStatus GetRewardStatus(const std::string& id, int level,
                                                 bool isAdv) const;
    bool IsCanClaimReward() const;
    /// What a level's reward cell does: grants the reward when it can be claimed, marks it and
    /// saves; an ended pass whose last reward this was goes. Nothing otherwise.
    std::optional<RewardData> ClaimReward(const std::string& id, int level, bool isAdv,
                                          bool isRefreshData);
    /// The same for every reward that can be claimed, with one save; answers what was granted.
    RewardList ClaimRewardAll();
    /// The advanced rewards of the levels reached, and of those still ahead, each merged.
    void GetAdvLevelRewards(RewardList& list1, RewardList& list2) const;

    ActivityState GetActivityState() const { return activityState; }
    int GetRewardMaxLevel() const { return rewardMaxLevel; }
    const std::vector<std::shared_ptr<ActivityTreasureData>>& GetDatas() const { return datas; }
    const std::vector<int>& GetRewardIndex() const { return rewardIndexs; }
    ActivityTreasureVo& GetDataVo() const { return *activityVo; }
    int GetActivityId() const;
    float GetPrice() const;
    int GetValue() const;
    std::string GetProductId() const;
    /// A key that names this very pass among all that ever run.
    std::string GetOnlyTagKey() const;

    static bool CheckIsCanResetByTaskId(int taskId);

private:
    const ActivityTreasureRewardCfg* RowById(const std::string& id) const;
    /// Grants a level's reward and marks it claimed; the caller has checked, and saves.
    RewardData TakeReward(const std::string& id, int level, bool isAdv);

    std::vector<const ActivityTreasureTaskCfg*> missionGroups;
    ActivityTreasureVo* activityVo = nullptr;
    const ActivityTreasureCfg* dataCfg = nullptr;
    /// The missions by task kind, and the same in the order the table gives them.
    std::map<int, std::shared_ptr<ActivityTreasureData>> dataDict;
    std::vector<std::shared_ptr<ActivityTreasureData>> datas;
    std::vector<const ActivityTreasureRewardCfg*> rewardCfgs;
    std::vector<int> rewardIndexs;
    ActivityState activityState = ActivityState::None;
    int rewardMaxLevel = 0;
};

/// The treasure pass: from the sixth island, a period of missions that earn experience, levels
/// that each pay a free reward, and an advanced track, bought in the store, that pays a second one.
/// Missions refresh at every UTC midnight; after the end, reached rewards wait two more days.
class ActivityTreasureMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey OpenNewActivity = "OpenNewActivity";
    };

    static constexpr int ExpShowMaxValue = 400;
    static constexpr int BuyAddExpValue = 400;
    static constexpr int UnLockStage = 6;
    static constexpr int buyExpCostArr[] = {100, 150, 200, 250, 300, 400, 500};
    static constexpr const char* LogEventKey = "ActivityTreasure";

    void Init(int stage);
    void StageChange() { UpdateActivity(); }
    void TickPerSecond();
    /// After an island has been built: the recruit mission follows which voyage it is on.
    void StageModelChange();

    bool IsOpen() const;
    void UpdateActivity();
    void CheckComingSoonActivity();
    bool HasActivity() const;
    ActivityTreasure* GetActivityTreasure() const { return activityTreasure.get(); }
    /// What the advanced track's buy button does: puts the running pass's track to the store while
    /// it is not held, and opens it once the store has charged, whether or not a page still stands,
    /// if that pass still runs; then calls `onPaid`.
    void PurchaseAdv(std::function<void()> onPaid = {});
    /// How far the level track is filled in the segment of `level`.
    float GetProgressByLevel(int level) const;

    static constexpr Beats<ActivityTreasureMgr> beats{
        .second = &ActivityTreasureMgr::TickPerSecond,
        .stageChange = &ActivityTreasureMgr::StageChange};

private:
    ActivityTreasureVo* dataVo = nullptr;
    std::shared_ptr<ActivityTreasure> activityTreasure;
    const ActivityTreasureCfg* comingSoonCfg = nullptr;
};
