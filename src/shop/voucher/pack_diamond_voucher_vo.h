#pragma once

#include "base/fields.h"

/// The voucher that the player holds for a better diamond purchase.
struct PackDiamondVoucherVo {
    RECORD(PackDiamondVoucherVo);
    std::string FIELD(id);  ///< Empty while none is held.
    int64_t FIELD(voucherEndTime);
    int64_t FIELD(endTime);           ///< Of the window in which it was offered.
    bool FIELD(isCanShowTips, true);  ///< Not presented to the player yet.
    bool FIELD(isClaimVouchered);

    /// Forgets the voucher, but not that the player has claimed one.
    void Clear() {
        id.clear();
        voucherEndTime = endTime = 0;
        isCanShowTips = true;
    }
};
