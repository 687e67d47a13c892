#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/big_double.h"
#include "cards/card_types.h"
#include "islands/building/building_booster.h"
#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

class Card;
class NewWorldStage;
struct NewWorldTalent;
struct NewWorldVo;

/// The new world: a chain of short islands, each played afresh every day from 50 coins of its own,
/// with tasks that reach nine key points and talents bought with the points its tasks pay. What a
/// stage wins is held by it and paid when the player claims it at home. Two stages are in play at
/// a time, the newest and the one before it.
class NewWorldMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey QuitNewWorld = "QuitNewWorld";
        static constexpr EventKey AddCoin = "AddCoin";        ///< BigDouble amount
        static constexpr EventKey CoinChange = "CoinChange";  ///< BigDouble balance
        static constexpr EventKey KeyPointProgressChange = "KeyPointProgressChange";  ///< int
        static constexpr EventKey RefreshLeftTime = "RefreshLeftTime";
        static constexpr EventKey TalentPointChange = "TalentPointChange";
        static constexpr EventKey TalentLevelChange = "TalentLevelChange";
        static constexpr EventKey NewStageActiveChange = "NewStageActiveChange";  ///< bool
        static constexpr EventKey NewWorldRewardChange = "NewWorldRewardChange";  ///< bool
        static constexpr EventKey RenewStateChange = "RenewStateChange";          ///< bool
    };

    static constexpr int StartNewWorldStageId = 2001;
    static constexpr int keyPointTarget = 9;
    static constexpr int immediateRewardCostDiamond = 10;
    /// The sources of what a stage itself pays, and so holds; anything else won on its island
    /// (mail, the shop, a purchase) is the player's at once.
    static bool IsStageReward(std::string_view from);

    void Init();
    void StageChange();
    void TickPerSecond();
    static constexpr Beats<NewWorldMgr> beats{.second = &NewWorldMgr::TickPerSecond,
                                              .stageChange = &NewWorldMgr::StageChange};
    void UnLockNewStage();
    void HandlerDateDaySpan();

    const std::vector<std::shared_ptr<NewWorldStage>>& GetNewWorldStages() const {
        return newWorldStages;
    }
    std::shared_ptr<NewWorldStage> GetNewWorldStageById(int id) const;
    void SetCurNewWorldStage(std::shared_ptr<NewWorldStage> stage) {
        curNewWorldStage = std::move(stage);
    }
    const std::shared_ptr<NewWorldStage>& GetCurNewWorldStage() const { return curNewWorldStage; }
    int MaxStageId() const { return maxStageId; }
    int64_t GetEndCountDown() const;
    /// The island service calls it as it leaves a new-world island.
    void QuitNewWorld() { Emit(Event::QuitNewWorld); }
    bool IsShowRedPoint() const;
    void NewWorldRewardChange() { Emit(Event::NewWorldRewardChange, IsShowRedPoint()); }

    // The current stage's purse, talents and key points.
    void AddCoin(const BigDouble& coin);
    BigDouble GetCoin() const;
    void AddTaskReward(const RewardData& reward);
    void AddTalentPoint(int num);
    int GetTalentPoint() const;
    void UpgradeTalent(NewWorldTalent& talent, int selectTalentId);
    void UpdateKeyPointProgress();
    /// The completed-task count that reaches the next key point, or the last.
    int GetTaskPprogressTarget() const;
    int GetMaxTaskCount() const;
    int GetKeyPointProgress() const;
    /// Moves the newest stage on once its island is done.
    void NextToStage();

    bool IsTwoNewStage(int stage) const;
    bool IsNewStage(int stage) const;
    void ChangeRenewState();
    void ClearNewStageTag();
    void GmImmediateEnd();

    // What the current stage does to a building's production.
    float GetBuffProduce(Contry contry) const;
    BuildingBooster GetBuildingBooster(ManagerType managerType, const Card* cardManager) const;
    BuildingBooster GetCardBooster(const Card* cardManager) const;

    /// Rewards of the key point reached last, for the task page to fly.
    static inline std::vector<RewardData> flyKeyPointRewards;

private:
    NewWorldVo& Vo() const;
    bool IsOpen() const;

    std::vector<std::shared_ptr<NewWorldStage>> newWorldStages;
    std::shared_ptr<NewWorldStage> curNewWorldStage;
    int maxStageId = 0;
};
