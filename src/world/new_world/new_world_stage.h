#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/model_base.h"
#include "world/new_world/new_world_vo.h"

class Card;
struct NewWolrdCfg;

/// One reward as a new-world list shows it: already paid or not, and the super-VIP's copy.
struct NewWorldRewardData {
    RewardData rewardData;
    bool isClaimed = false;
    bool isSVip = false;
};

/// One stage of the new world: its row, its saved state once unlocked, and the rules of its day.
/// What its island earns is held here and paid only when the player claims it at home.
class NewWorldStage : public ModelBase {
public:
    struct Event {
        static constexpr EventKey StateChange = "StateChange";
        static constexpr EventKey ClaimImmediateRewards = "ClaimImmediateRewards";
    };

    void Init(int id);
    /// Binds the saved state when there is one, and draws its talents if it has none.
    void SetNewWorldStageVo(int id);

    int Id() const { return id; }
    const NewWolrdCfg* GetDataCfg() const;
    /// Null while the stage is locked.
    NewWorldStageVo* GetDataStageVo() const { return newWorldStageVo.get(); }

    NewWorldStageState GetState() const;
    void SetState(NewWorldStageState stageState);
    /// The stage's share of the daily renewal.
    void CheckDaySpan();
    void InitTalent();

    void AddCoin(const BigDouble& coin);
    void AddTalentPoint(int num);
    int GetTalentPoint() const;
    /// Holds a reward won on the island: talent points count at once, boxes open at once.
    void AddTaskReward(const RewardData& reward);
    /// Holds and answers the reward of the key point just reached.
    std::vector<RewardData> AddKeyPointReward();

    std::vector<NewWorldRewardData> GetShowKeyPoinAllRewards() const;
    std::optional<RewardData> GetKeyPointReward() const;
    std::optional<RewardData> GetKeyPointLastReward() const;
    float GetFinishedProgress() const;
    bool IsKeyPointFinished() const;
    std::vector<RewardData> GetKeyPointRewards() const;
    std::vector<RewardData> GetTaskRewards() const;

    void StageEnd();
    /// Starts the day's play over: the task rewards are lost, the key points' are kept.
    void StageReStart();
    /// Pays everything held; the player must stand on a home island.
    void ClaimRewards();
    void ResetSaveDatas();

    bool IsCanClaimImmediateRewards() const;
    std::vector<RewardData> GetShowClaimImmediateRewards() const;
    /// What the diamond button does: takes `immediateRewardCostDiamond` diamonds for all of the
    /// island's task rewards at once, held by the stage as if its tasks had been done, and saves.
    /// False, changing nothing, when they cannot be taken now or the diamonds fall short.
    bool BuyImmediateRewards();

    std::shared_ptr<Card> GetHeroCard() const;
    std::string GetStageName() const;
    int GetTaskCompletedCount() const;
    std::shared_ptr<CardVo> GetOwnedCardVo(int cardId) const;

    static std::vector<NewWorldRewardData> ConvertAllRewards(const std::vector<RewardData>& rewards,
                                                             bool isSVip);

private:
    void ClearRecord();
    void RemoveIsland() const;
    bool HoldsRewards() const;

    int id = 0;
    std::shared_ptr<NewWorldStageVo> newWorldStageVo;
    std::vector<RewardData> keyPointAllRewards;
};
