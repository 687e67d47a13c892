#pragma once

#include "shell/beats.h"
#include "shop/vip/vip.h"

/// Holds the VIP and the super-VIP card. Each runs by itself, started by a subscription, by the
/// free trial or by cards from the bag.
class VipMgr : public ModelBase {
public:
    struct Event {
        /// A card began or ended, its reward was claimed, or a new day brought another.
        static constexpr EventKey ClaimableChange = "ClaimableChange";
    };

    static constexpr int VipUnLockStage = 6;

    void Init();
    void TickPerSecond();
    static constexpr Beats<VipMgr> beats{.second = &VipMgr::TickPerSecond};

    /// Takes the ends of subscriptions from the store, which knows of renewals and cancellations.
    void TrySyncVipSubscription();

    Vip& GetVip() { return vip; }
    Vip& GetSVip() { return sVip; }
    Vip& Get(VipType type) { return type == VipType::SVip ? sVip : vip; }

    /// The cards are on offer to this player.
    bool IsActive() const;
    bool IsCanClaimVipReward() const { return vip.IsCanClaimReward() || sVip.IsCanClaimReward(); }
    /// Starts or lengthens a period with cards from the bag, which the caller then takes out of it.
    /// False while a subscription or the trial runs, since their ends are not ours to move.
    bool UseCards(VipType type, int count);

private:
    void AnnounceClaimable();

    Vip vip;
    Vip sVip;
    std::pair<bool, bool> announcedClaimable;
    bool isInited = false;
};
