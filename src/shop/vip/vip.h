#pragma once

#include "rewards/reward_data.h"
#include "shell/model_base.h"
#include "shop/vip/vip_vo.h"

enum class VipType { Vip, SVip };

/// The perks that a page can point at.
enum class VipFuncType {
    None,
    PreDay,
    SkilAllVideos,
    BountyHounterAutofill,
    UnlockFightSpeed6X,
    UnlockSkilBattle,
};

/// One of the two VIP cards: a period with an end, and a reward to claim on each of its days.
class Vip : public ModelBase {
public:
    struct Event {
        /// The end time was set, or the period ran out.
        static constexpr EventKey VipStatusChange = "VipStatusChange";
        static constexpr EventKey ClaimRewardStatusChange = "ClaimRewardStatusChange";
        static constexpr EventKey CountDown = "CountDown";  ///< int64_t: seconds left
    };

    void Init(VipVo& record, std::string productId);
    void TickPerSecond();

    const std::string& ProductId() const { return producetId; }
    VipType Type() const;
    /// Of the subscription, in US dollars.
    float Price() const;

    bool IsActive() const;
    int64_t VipEndTime() const;
    void SetVipEndTime(int64_t value);
    /// Negative once the period is over.
    int64_t CountDown() const;
    ActivateVipWay GetActivateVipWay() const { return vipVo->activateWay; }
    bool IsGmOpen() const { return vipVo->isGmOpen; }
    void SetIsGmOpen(bool value);

    /// Starts a period, in place of any that runs.
    void Buy(int64_t endTime, ActivateVipWay activateVipWay);
    void AddEndTime(int64_t addTime) { SetVipEndTime(VipEndTime() + addTime); }

    const RewardData& GetRewardData() const { return rewardData; }
    void SetRewardData(const RewardData& value) { rewardData = value; }
    bool IsCanClaimReward() const;
    /// False when there is nothing to claim today.
    bool ClaimReward();

private:
    VipVo* vipVo = nullptr;
    std::string producetId;
    RewardData rewardData;
    int64_t lastCountDown = -1;
};
