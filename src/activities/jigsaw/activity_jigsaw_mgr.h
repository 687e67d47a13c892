#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/activity_state.h"
#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

class ActivityJigsawMgr;
class Sprite;
class Task;
struct ActivityJigsawCfg;
struct ActivityJigsawPictureCfg;
struct ActivityJigsawRewardCfg;
struct ActivityJigsawTaskCfg;
struct ActivityJigsawVo;
struct TaskVo;

/// One of the picture's six pieces, and what it costs in jigsaw props.
class ActivityJigsawPiece {
public:
    explicit ActivityJigsawPiece(const ActivityJigsawPictureCfg& cfg);

    int Index() const { return index; }
    bool IsUnLock() const;
    /// Every price is covered and the piece is not laid yet.
    bool IsCanClaim() const;
    /// What the piece's button does: pays for the piece, lays it and saves, once its price is
    /// covered. Answers whether it did.
    bool Claim();
    /// Price element i: `num[i]` props of kind `param[i]`.
    int PriceCount() const;
    int PriceKind(int i) const;
    int PriceNum(int i) const;

    const Sprite* GetPieceIcon() const;
    /// The piece as its price card shows it.
    const Sprite* GetPieceIcon1() const;
    static const Sprite* GetPropIcon(int propKind);
    const ActivityJigsawPictureCfg& GetDataCfg() const { return *dataCfg; }

private:
    const ActivityJigsawPictureCfg* dataCfg;
    int index;
};

/// A milestone of the picture, paid once enough of it is laid.
class ActivityJigsawProgressReward {
public:
    explicit ActivityJigsawProgressReward(const ActivityJigsawRewardCfg& cfg) : dataCfg(&cfg) {}

    int Index() const;
    /// Percent of the picture.
    int GetProgressValue() const;
    bool IsCanClaimReward() const;
    bool IsClaimed() const;
    RewardData GetRewardData() const;
    const ActivityJigsawRewardCfg& GetDataCfg() const { return *dataCfg; }

private:
    const ActivityJigsawRewardCfg* dataCfg;
};

enum class ActivityJigsawTaskState { Doing, Claimed, Finished };

/// A daily task of the jigsaw, which pays in jigsaw props.
class ActivityJigsawTask : public ModelBase {
public:
    ActivityJigsawTask(const ActivityJigsawTaskCfg& cfg, std::shared_ptr<Task> task,
                       std::shared_ptr<TaskVo> taskVo, int index);

    void CheckFinished() { EventTaskDataChanged(); }
    ActivityJigsawTaskState GetState() const;
    bool IsCanClaimReward() const { return GetState() == ActivityJigsawTaskState::Finished; }
    int GetSortWidght() const;
    /// What the task's button does: adds the props of a finished task, marks it claimed and saves.
    /// Answers whether it did.
    bool ClaimProp();
    int GetRewardNum() const;
    const Sprite* GetRewardIcon() const;
    std::string GetProgressDesc() const;
    float GetProgressValue() const;
    /// Stops listening to the task, which is then dropped.
    void Clear();

    const std::shared_ptr<Task>& GetTask() const { return task; }
    const ActivityJigsawTaskCfg& GetActivityJigsawTaskCfg() const { return *taskCfg; }

private:
    void EventTaskDataChanged();

    const ActivityJigsawTaskCfg* taskCfg;
    std::shared_ptr<Task> task;
    std::shared_ptr<TaskVo> taskVo;
    int index;
};

/// The jigsaw: while one runs, daily tasks pay props, props buy the six pieces of a picture, and
/// the laid pieces reach milestones. When it ends, what can still be claimed or bought is, the
/// props left over become recruit tickets, and the player is shown the lot once.
class ActivityJigsawMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey PropCountChange = "PropCountChange";
        static constexpr EventKey PieceCountChange = "PieceCountChange";  ///< int index
        static constexpr EventKey ClaimTaskReward = "ClaimTaskReward";
        static constexpr EventKey CountDonw = "CountDonw";
        static constexpr EventKey TaskRefresh = "TaskRefresh";
        static constexpr EventKey OpenNewActivity = "OpenNewActivity";
    };

    /// Percent of the picture for milestones 1 to 5.
    static constexpr int PogressValues[] = {10, 30, 50, 80, 100};
    static constexpr int PieceCount = 6;
    static constexpr int UnLockStage = 6;
    /// Props left at the end buy one premium recruit ticket for this many.
    static constexpr int PropsPerTicket = 10;

    void Init();
    void StageChange();
    void TickPerSecond();

    void CheckNewActivity();
    bool IsOpen() const;
    bool HasActivity() const;
    int64_t GetCountDonw() const;
    int64_t GetTaskRefreshCountDown() const;
    ActivityState GetActivityState() const { return state; }

    void AddProp(int param, int num);
    void SubProp(int param, int num);
    int GetPropNum(int param) const;
    void AddPiece(int index);
    bool IsUnLockPiece(int index) const;
    int GetUnLockPieceCount() const;
    bool IsClaimdAllPiece() const;
    void ClaimTaskReward(const std::string& id);
    void ClaimProgressReward(int index);
    bool IsProgressRewardClaimed(int index) const;

    bool IsCanClaimPiece() const;
    bool IsCanClaimProgressReward() const;
    bool IsCanClaimTaskReward() const;
    bool IsCanShowRedPoint() const;

    std::vector<ActivityJigsawPiece>& GetActivityJigsawPieceDatas() { return pieceDatas; }
    std::vector<ActivityJigsawProgressReward>& GetProgressRewardDatas() { return progressDatas; }
    /// Ready to claim first, then in progress, then claimed; in table order within each.
    const std::vector<std::shared_ptr<ActivityJigsawTask>>& GetTaskDatas(bool sortTag);
    /// What a milestone's button does: claims and grants it. Answers the reward, or nothing.
    std::optional<RewardData> ClaimMilestone(int index);

    std::string GetName() const;
    std::string GetDesc() const;
    std::string GetResPath() const;
    std::string GetIconPath() const;
    const Sprite* GeFinishedIcon() const;
    const Sprite* GetTitleIcon() const;

    /// For the developers' panel: one more of every task's progress.
    void TestAddTaskProgress();
    /// For the developers' panel: the whole picture laid, unpaid.
    void TestLayEveryPiece();
    static bool CheckIsCanResetByTaskId(int taskId);

    /// What the last jigsaw to end granted, to be shown at the next start; then calls back.
    void ShowLastActivityUnclaimedRewards(const std::function<void()>& callBack);
    /// Seen from the open dialogs: settles an ended jigsaw at once and tells the player.
    void CheckShowActivityEndPrompt(const std::function<void()>& callBack);
    const RewardList& LastActivityUnclaimedRewards() const { return lastActivityUnclaimedRewards; }

    static constexpr Beats<ActivityJigsawMgr> beats{.second = &ActivityJigsawMgr::TickPerSecond,
                                                    .stageChange = &ActivityJigsawMgr::StageChange};

private:
    void StartActivity(const ActivityJigsawCfg& cfg);
    void InitCfgs();
    void InitDatas();
    void UpdateActivityState();
    bool CheckEndActivity();
    void Clear();
    void ResetTaskProgress();
    void CheckComingSoonActivity();
    RewardList ActivityEndedUnclaimedRewards();
    /// The first captain among the rewards whom the player does not have yet, or -1.
    static int NewCardAmong(const RewardList& rewards);
    static void ShowRewards(const RewardList& rewards, int newCardId,
                            const std::function<void()>& callBack);

    ActivityJigsawVo* dataVo = nullptr;
    const ActivityJigsawCfg* activityJigsawCfg = nullptr;
    const ActivityJigsawCfg* comingSoonCfg = nullptr;
    std::vector<const ActivityJigsawTaskCfg*> taskCfgs;
    std::vector<const ActivityJigsawPictureCfg*> pictureCfgs;
    std::vector<const ActivityJigsawRewardCfg*> rewardCfgs;
    std::vector<ActivityJigsawPiece> pieceDatas;
    std::vector<ActivityJigsawProgressReward> progressDatas;
    std::vector<std::shared_ptr<ActivityJigsawTask>> taskDatas;
    ActivityState state = ActivityState::None;
    RewardList lastActivityUnclaimedRewards;
    int lastActivityRewardCardId = -1;
};
