#pragma once

#include "base/fields.h"

/// The player's place in the sign-in calendar.
struct SignInVo {
    RECORD(SignInVo);
    int FIELD(curId);  ///< The calendar; 0 until the sign-in first runs.
    int FIELD(day);    ///< The next day to claim, from 1.
    int64_t FIELD(lastSignInTime);
    int FIELD(canClaimDayNum);
};
