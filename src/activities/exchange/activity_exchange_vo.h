#pragma once

#include "base/fields.h"
#include "islands/task/task_vo.h"
#include "shell/serialization_dict.h"

/// The running exchange activity: tasks earn tickets, which its shop takes for a while longer.
struct ActivityExchangeVo {
    RECORD(ActivityExchangeVo);
    bool FIELD(discardTaskTag);
    std::string FIELD(id);  ///< Empty while none runs.
    int64_t FIELD(endTime);
    int64_t FIELD(taskEndTime);
    int FIELD(ticketCount);
    SerializationDict<int, std::shared_ptr<TaskVo>> FIELD(tasks);
    SerializationDict<int, int> FIELD(shopBuyRecord);
};
