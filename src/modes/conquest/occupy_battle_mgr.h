#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/world_tables.h"
#include "modes/minigame/activity_schedule.h"
#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

struct OccupyBattleVo;

/// A chest of the star track: out of reach, to claim, or claimed.
enum class StarRewardState { Locked = 0, Unlocked = 1, Collected = 2 };

/// The conquest: a ladder of twenty castle-and-tank levels that opens in configured windows. Each
/// passed level pays a free first-star reward; the second and third star need the window's token,
/// and a boost doubles the player's troop growth. A new window starts all of it afresh.
class OccupyBattleMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey ActivityStarted = "ActivityStarted";
        static constexpr EventKey ActivityEnded = "ActivityEnded";
        static constexpr EventKey RewardDoubled = "RewardDoubled";
        static constexpr EventKey ClaimReward = "ClaimReward";
        static constexpr EventKey TokenBuyed = "TokenBuyed";
        static constexpr EventKey BoostBuyed = "BoostBuyed";
        static constexpr EventKey LevelPassed = "LevelPassed";
    };

    static constexpr int UnLockStage = ActivitySchedule::kUnlockStage;
    static constexpr int kMaxLevel = 20;
    static constexpr const char* kTokenProductId = "occupy_token_999";
    static constexpr float kTokenPrice = 9.99f;
    static constexpr const char* kBoostProductId = "occupy_boostx2";
    static constexpr float kBoostPrice = 4.99f;

    void Init(OccupyBattleVo& vo);
    /// Opens and closes windows by the clock; the frame time itself plays no part.
    void Tick(float dt);
    static constexpr Beats<OccupyBattleMgr> beats{.frame = &OccupyBattleMgr::Tick};
    /// Starts the record's window afresh: level 1, no stars, purchases or collected rewards and
    /// chests.
    void StartActive();

    bool IsActive() const;
    bool IsCanShowEntry() const { return IsActive() || IsCanClaimReward(); }
    bool IsCanClaimReward() const;
    const std::vector<OcupyStageCfg>& GetStages() const { return stageCfgs; }
    /// Null for a level that the table does not have.
    const OcupyStageCfg* GetStageCfg(int level) const;
    /// Seconds until the window ends; negative once it has.
    int64_t ActivityEndCountDown() const;
    /// The window that opens next, while none runs.
    const std::optional<ActivityWindow>& NextActivity() const { return schedule.Next(); }

    int GetMaxLevel() const { return kMaxLevel; }
    bool IsLevelUnlocked(int lv) const { return GetMaxUnlockedLevel() >= lv; }
    int GetMaxUnlockedLevel() const;
    int GetLevelStarCount(int lv) const;
    int GetAllStarCount() const;
    /// Stores a won level's stars: unlocks the next level and keeps the best result.
    void SaveLevelStar(int lv, int star);

    RewardState GetRewardState(int level, int star) const;
    void MarkRewardCollected(int level, int star);
    /// Pays a star's reward (`GetLevelRewards`) when the model says it can be collected now, marks
    /// it and saves; nothing otherwise. What a tap on a collectable reward does.
    std::optional<RewardData> CollectReward(int level, int star);
    /// What the three stars of a level pay, in star order; the first star's doubled once the
    /// level's reward is.
    RewardList GetLevelRewards(int level) const;
    /// The chests of the star track, fewest stars first.
    const std::vector<OcupyStarRewardCfg>& GetStarRewards() const { return starRewardCfgs; }
    StarRewardState GetStarRewardState(int id) const;
    /// Pays a chest whose stars are reached, once: the claim is saved at once, so that neither a
    /// second tap nor a restart pays it again. Nothing for a chest out of reach or claimed.
    std::optional<RewardData> CollectStarReward(int id);
    /// What the won level's doubling does, after its advert: the first star's reward of a level
    /// that offers it pays twice from now on, saved at once. False for a level that does not
    /// offer it or is doubled already.
    bool DoubleLevelReward(int level);
    bool CanDoubleLevelReward(int level) const;
    bool IsLevelRewardDoubled(int level) const;
    /// The rewards of the three stars, in star order.
    static RewardList PraseRewards(const OcupyStageCfg& stageCfg);
    /// The second- and third-star rewards of the passed levels into `list1`, of the levels ahead
    /// into `list2`, each merged by kind.
    void GetAdvRewards(RewardList& list1, RewardList& list2) const;

    bool IsTokenActive() const;
    std::string GetTokenProduceId() const { return kTokenProductId; }
    float GetTokenPrice() const { return kTokenPrice; }
    void MarkTokenBuyed();
    bool IsBoostActive() const;
    std::string GetBoostProduceId() const { return kBoostProductId; }
    float GetBoostPrice() const { return kBoostPrice; }
    void MarkBoostBuyed();

    /// Set by the developer panel: every level can be played.
    bool IsDebug = false;

private:
    WindowRecord Window() const;

    OccupyBattleVo* data = nullptr;
    ActivitySchedule schedule;
    std::vector<OcupyStageCfg> stageCfgs;
    std::vector<OcupyStarRewardCfg> starRewardCfgs;
};
