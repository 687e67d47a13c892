#pragma once

#include "base/fields.h"
#include "islands/task/task_vo.h"
#include "shell/serialization_dict.h"

/// The running jigsaw: its daily tasks, the pieces laid and the milestones claimed.
struct ActivityJigsawVo {
    RECORD(ActivityJigsawVo);
    std::string FIELD(id);  ///< Empty while none runs.
    int64_t FIELD(endTime);
    int64_t FIELD(taskRefreshTime);
    SerializationDict<int, std::shared_ptr<TaskVo>> FIELD(tasks);
    SerializationDict<std::string, int> FIELD(taskRewardClaimState);
    SerializationDict<int, int> FIELD(pieceRecord);
    SerializationDict<int, int> FIELD(propRecord);
    SerializationDict<int, int> FIELD(progressRewardRecord);
};
