#pragma once

#include "base/fields.h"

/// The current (or next) chain of endless treasures.
struct ActivityEndlessTreasureVo {
    RECORD(ActivityEndlessTreasureVo);
    bool FIELD(isActive);
    int FIELD(id);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    std::vector<int> FIELD(rewardIds);  ///< Still to collect, the open one first.
};
