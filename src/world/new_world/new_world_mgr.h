#pragma once

#include "base/big_double.h"
#include "cards/card_types.h"
#include "shell/closed_feature.h"

struct RewardData;

/// The new world: short islands that are played anew each day, with a purse of their own.
class NewWorldMgr : public ClosedFeature {
public:
    static constexpr Beats<NewWorldMgr> beats{.second = &NewWorldMgr::TickPerSecond,
                                              .stageChange = &NewWorldMgr::StageChange};

    struct Event {
        static constexpr EventKey CoinChange = "CoinChange";
        static constexpr EventKey AddCoin = "AddCoin";
        static constexpr EventKey TalentLevelChange = "TalentLevelChange";
        static constexpr EventKey TalentPointChange = "TalentPointChange";
        static constexpr EventKey NewStageActiveChange = "NewStageActiveChange";
        static constexpr EventKey NewWorldRewardChange = "NewWorldRewardChange";
        static constexpr EventKey RenewStateChange = "RenewStateChange";
        static constexpr EventKey QuitNewWorld = "QuitNewWorld";
    };

    BigDouble GetCoin() const { return 0; }
    void AddCoin(const BigDouble&) {}
    /// Rewards won in the new world are held until its stage is claimed.
    void AddTaskReward(const RewardData&) {}
    float GetBuffProduce(Contry) const { return 1; }
    int GetTalentPoint() const { return 0; }
    bool IsShowRedPoint() const { return false; }
    void UpdateKeyPointProgress() {}
    void QuitNewWorld() { Emit(Event::QuitNewWorld); }
};
