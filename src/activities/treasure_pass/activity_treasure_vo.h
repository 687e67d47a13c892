#pragma once

#include "base/fields.h"
#include "islands/task/task_vo.h"
#include "shell/serialization_dict.h"

/// The running treasure pass: its missions, the experience earned and the rewards claimed.
struct ActivityTreasureVo {
    RECORD(ActivityTreasureVo);
    int64_t FIELD(endTime);
    std::string FIELD(id);  ///< Empty while none runs.
    int64_t FIELD(taskRefreshTime);
    int FIELD(exp);
    bool FIELD(isBuyAdv);
    int FIELD(buyExpCount);
    SerializationDict<int, std::shared_ptr<TaskVo>> FIELD(tasks);
    SerializationDict<int, int> FIELD(rewardExpRecord);
    SerializationDict<std::string, int> FIELD(
        rewardClaimState);  ///< Level row id, + "adv" when paid.
    int FIELD(lastShowLevel, 1);
    int FIELD(lastShowExp);
};
