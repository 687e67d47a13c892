#pragma once

#include "shell/beats.h"
#include "shell/model_base.h"

struct PackDiamondVoucherCfg;
struct PackDiamondVoucherVo;

/// The voucher that makes diamond packs pay more for a while. One is handed out for each window of
/// the table; it works once the player has claimed it, and one that is let go is not replaced.
class PackDiamondMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey CountDonw = "CountDonw";
        static constexpr EventKey ClaimVoucher = "ClaimVoucher";
        static constexpr EventKey OpenNewPack = "OpenNewPack";
    };

    static constexpr int UnlockStage = 4;

    void Init();
    void TickPerSecond();
    static constexpr Beats<PackDiamondMgr> beats{.second = &PackDiamondMgr::TickPerSecond};

    bool IsActive() const;

    bool HasVoucher() const;
    /// Once true, it stays so for every later voucher.
    bool IsClaimVouchered() const;
    /// Diamond packs get the bonus now.
    bool IsBonusRunning() const { return HasVoucher() && IsClaimVouchered(); }
    /// The factor on a pack's diamonds, and the same as a bonus in percent. Both 1 without one.
    float GetRewardDouble() const;
    int GetVoucherValue() const;
    int64_t GetCountDown() const;

    /// A voucher is waiting to be presented.
    bool IsCanShowVoucherEntry();
    /// Marks it presented, which starts its time afresh.
    void ChangeShowTips();
    void CheckShowVoucherDialog();
    void ClaimVoucher();
    void DiscardVoucher();

private:
    void InitPack();
    const PackDiamondVoucherCfg* FindVoucherCfg() const;

    PackDiamondVoucherVo* dataVo = nullptr;
    const PackDiamondVoucherCfg* dataCfg = nullptr;
    const PackDiamondVoucherCfg* comingSoonCfg = nullptr;
};
