#pragma once

#include "base/fields.h"

/// How a VIP period was started.
enum class ActivateVipWay { None = 0, Rrecharge = 1, FreeTrial = 2, UseProp = 3 };

/// One VIP card, plain or super.
struct VipVo {
    RECORD(VipVo);
    ActivateVipWay FIELD(activateWay, ActivateVipWay::None);
    int64_t FIELD(claimRewardTime);
    int64_t FIELD(dailyResetClaimRewardTime);
    int64_t FIELD(buyTime);
    int64_t FIELD(vipEndTime);
    bool FIELD(isGmOpen);  ///< A developer's switch: active whatever the time.
};
