#pragma once

#include "base/clock.h"
#include "shell/beats.h"
#include "shell/model_base.h"

/// The one free day of VIP, and the day after it, on which the player is invited to subscribe.
class FreeTrialMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey FreeTrialStateChange = "FreeTrialStateChange";
    };

    static constexpr int64_t FreeTime = Clock::kDay;
    static constexpr int VipShowStage = 6;

    void Init();
    void TickPerSecond();
    static constexpr Beats<FreeTrialMgr> beats{.second = &FreeTrialMgr::TickPerSecond};

    /// For a player without VIP who has never had it.
    bool IsCanFreeTrial() const;
    /// Grants the free day, once in a player's life. Answers whether it did.
    bool FreeTrial();
    /// The trial is running.
    bool HasFreeTrialVip() const;
    /// It is the day after the trial, and the player has not subscribed.
    bool IsCanShowVipEntry() const;
    void VipEndCallBack();

    /// Offers the VIP card to a player who has just come of age for it.
    void CheckShowFreeTrial();

private:
    bool isShowVipEntryTag = false;
};
