#pragma once

#include "base/big_double.h"

/// Caps an absence and decides whether its earnings deserve a dialog. The earnings are in the
/// buildings before any dialog opens; the dialog only sells a bonus on top.
class OfflineRewardMgr {
public:
    static constexpr int minOfflineTime = 60;
    static constexpr int minEnterBackgroundOfflineTime = 1800;
    static constexpr int UnLockStage = 7;
    static constexpr int VideoMultiple = 3;
    static constexpr int DiamondMultiple = 4;
    static constexpr int DiamondExpend = 30;

    float LimitOfflineTime(float time);
    /// Also recounts the two sums below.
    bool IsCanShowOffline();
    const BigDouble& GetRewardCount() const { return rewardCount; }
    const BigDouble& GetSpecailRewardCount() const { return specailRewardCount; }
    void ShowOfflineRewardDialog();
    /// Unforced, only the first request of a run opens the dialog.
    void CheckShowOfflineRewardDialog(bool isShow);

    /// Pays a bonus of `multiple` times the recorded earnings as soon as it is bought, so that a
    /// game killed with the dialog still open keeps it. A second bonus on the same record pays
    /// nothing.
    void PayBonus(int multiple);
    /// The bonus for diamonds, paid and saved at once. False, and nothing changes hands, when they
    /// do not cover it; the player is told so.
    bool BuyDiamondBonus();

private:
    float offlineTime = 0;
    BigDouble rewardCount;
    BigDouble specailRewardCount;
    bool isCanShowTag = true;
};
