#pragma once

#include "base/fields.h"

/// The free VIP day, and the offer that follows it.
struct FreeTrialVo {
    RECORD(FreeTrialVo);
    bool FIELD(isFreeTrialVip);
    int64_t FIELD(endTime);  ///< Of the offer.
};
