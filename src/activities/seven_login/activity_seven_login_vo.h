#pragma once

#include "base/fields.h"
#include "shell/serialization_dict.h"

/// The seven-day login activity. It runs once per player, so this is never cleared.
struct ActivitySevenLoginVo {
    RECORD(ActivitySevenLoginVo);
    bool FIELD(isEndTag);
    std::string FIELD(id);
    std::string FIELD(loginDateKey);
    int FIELD(group);
    int FIELD(loginDay);
    bool FIELD(isBuyAdv);
    int64_t FIELD(endTime);
    SerializationDict<std::string, int> FIELD(rewardClaimState);
};
