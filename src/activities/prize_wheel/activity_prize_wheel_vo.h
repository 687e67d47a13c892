#pragma once

#include "base/fields.h"

/// The running prize wheel.
struct ActivityPrizeWheelVo {
    RECORD(ActivityPrizeWheelVo);
    std::string FIELD(id);  ///< Empty while none runs.
    int64_t FIELD(endTime);
    int FIELD(chooseIndex, -1);  ///< The grand prize; -1 until chosen.
    int FIELD(score);
    int FIELD(luckyCount);  ///< Spins made.
    int FIELD(ticketCount);
};
