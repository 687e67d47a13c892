#pragma once

#include <functional>

#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shop/packs/pack_mgr_base.h"

struct PackLoginCfg;
struct PackLoginVo;

/// The login pack: offered while its window lasts, and once bought no longer bound to it. It pays
/// at once, then once each UTC day, then a last, larger reward, after which the next may be
/// offered.
class PackLoginMgr : public PackMgrBase {
public:
    struct Event {
        /// Whenever a claim may have come due, and every second while a pack is held.
        static constexpr EventKey ClaimStateChange = "ClaimStateChange";
        static constexpr EventKey ClaimAllReward = "ClaimAllReward";
    };

    void Init();
    void StageChange() { FindNewPack(); }
    void FindNewPack() override;
    void TickPerSecond() override;
    bool IsActive() const override { return HasPackLogin(); }
    static constexpr Beats<PackLoginMgr> beats{.second = &PackLoginMgr::TickPerSecond,
                                               .stageChange = &PackLoginMgr::StageChange};

    bool HasPackLogin() const;
    /// An offer not bought ends at its end time; a bought one never ends by time or stage.
    bool IsEnded() const;
    bool IsCanClaimReward() const;
    bool IsClaimAllReward() const;
    /// The purchase of the pack has completed.
    void BuySuccessed();
    /// What the buy button does: puts the pack to the store and, once the store has charged for
    /// it, opens its claims whether or not a page still stands; then calls `onPaid`.
    void Buy(std::function<void()> onPaid);
    /// Pays the claim that is due and moves on to the next UTC day.
    /// What the claim button does: pays the reward that is due, if one is, and saves. Answers
    /// whether it did.
    bool ClaimReward();

    /// What claim number `claimCount` pays: 0 at once, then the daily ones, then the last. Null
    /// past the last.
    std::optional<RewardList> GetRewardDatas(int claimCount) const;
    std::optional<RewardList> GetImmediatrlyRewardDatas() const { return GetRewardDatas(0); }
    std::optional<RewardList> GetDailyRewardDatas() const { return GetRewardDatas(1); }
    std::optional<RewardList> GetAccumRewardDatas() const;
    const PackLoginCfg* GetDataCfg() const { return dataCfg; }
    const std::string& GetProductId() const;
    float GetPrice() const;
    int GetClaimCount() const;
    int GetMaxClaimCount() const;
    int GetDailyRewardDay() const;
    int GetAccumRewardDay() const { return GetMaxClaimCount(); }
    bool IsBuyTag() const;
    /// The daily rewards still to come.
    int GetCanClaimDailyRewardCount() const;
    int64_t GetCoundown() const;

private:
    void CheckFindNewPack();
    ComingSoonInfo FindNextComingSoonInfo() const;

    PackLoginVo* dataVo = nullptr;
    const PackLoginCfg* dataCfg = nullptr;
};
