#pragma once

#include "base/fields.h"
#include "shell/serialization_dict.h"

/// The score that draws have earned in the running milestone activity.
struct RecruitAccumVo {
    RECORD(RecruitAccumVo);
    int FIELD(id);  ///< 0 while none runs.
    int FIELD(step);
    int64_t FIELD(endTime);
    int FIELD(score);
    bool FIELD(isFirstShow, true);
    SerializationDict<int, int> FIELD(claimRewardRecord);  ///< Claimed boxes, by index.
};
