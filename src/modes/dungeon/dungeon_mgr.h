#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/activity_tables.h"
#include "modes/minigame/activity_schedule.h"
#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

struct DungeonVo;

/// The dungeon: a ladder of room puzzles that opens in configured windows. Each passed level pays a
/// free reward and an advanced one, which needs the window's token. A new window starts the ladder,
/// the token and the rewards afresh; what is left uncollected lapses with its window.
class DungeonMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey ActivityStarted = "ActivityStarted";
        static constexpr EventKey ActivityEnded = "ActivityEnded";
        static constexpr EventKey LevelChanged = "LevelChanged";
        static constexpr EventKey RewardDoubled = "RewardDoubled";
        static constexpr EventKey TokenBuyed = "TokenBuyed";
    };

    static constexpr int UnLockStage = ActivitySchedule::kUnlockStage;
    static constexpr const char* kTokenProductId = "knife_token999";
    static constexpr float kTokenPrice = 9.99f;

    void Init(DungeonVo& vo);
    /// Opens and closes windows by the clock; the frame time itself plays no part.
    void Tick(float dt);
    static constexpr Beats<DungeonMgr> beats{.frame = &DungeonMgr::Tick};
    /// Loads the levels of a group, in the order of the table.
    void InitStages(int group);
    /// Starts the window that the record names afresh: level 1, no token, nothing collected.
    void StartActive();

    bool IsActive() const;
    bool IsCanShowEntry() const { return IsActive() || IsCanClaimReward(); }
    bool IsCanClaimReward() const;

    int CurLevel() const;
    void SetCurLevel(int level);
    /// Seconds until the window ends; negative once it has.
    int64_t ActivityEndCountDown() const;
    /// The window that opens next, while none runs.
    const std::optional<ActivityWindow>& NextActivity() const { return schedule.Next(); }

    const std::vector<ActivityDungeonStageCfg>& GetRewardCfgs() const { return stageCfgs; }
    int GetMaxChallengeLevel() const { return static_cast<int>(stageCfgs.size()); }
    /// Null for a level that the window does not have.
    const ActivityDungeonStageCfg* GetStageCfg(int level) const;

    bool IsTokenActive() const;
    std::string GetTokenProduceId() const { return kTokenProductId; }
    float GetTokenPrice() const { return kTokenPrice; }
    /// The token of this window is paid for; saved at once.
    void MarkKnifeTokenBuyed();

    RewardState GetChallengeRewardState(int level, bool isAdv) const;
    void MarkChallengeRewardCollected(int level, bool isAdv);
    /// Pays a level's reward into the bag (`GetLevelReward`), marks it collected and saves, when
    /// it can be collected now; nothing otherwise. What a tap on a collectable reward does.
    std::optional<RewardData> CollectChallengeReward(int level, bool isAdv);
    /// What collecting a level's reward pays: its row's, doubled once the level's are.
    std::optional<RewardData> GetLevelReward(int level, bool isAdv) const;
    void MarkDoubleRewarded(int level);
    bool IsLevelRewardDoubled(int level) const;

    std::optional<RewardData> GetChallengeReward(int level, bool isAdv) const;
    /// The normal reward, then the advanced one.
    static RewardList PraseRewards(const ActivityDungeonStageCfg& stageCfg);
    /// The advanced rewards of the passed levels into `list1`, of the levels ahead into `list2`,
    /// each merged by kind.
    void GetAdvRewards(RewardList& list1, RewardList& list2) const;

    /// Set by the developer panel: every level item shows the current-level highlight.
    bool IsDebug = false;

private:
    WindowRecord Window() const;
    void LoadStagesOfWindow();
    static std::string CollectedKey(int level, bool isAdv);

    DungeonVo* data = nullptr;
    ActivitySchedule schedule;
    std::vector<ActivityDungeonStageCfg> stageCfgs;
};
