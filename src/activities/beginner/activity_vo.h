#pragma once

#include "base/fields.h"
#include "islands/task/task_vo.h"
#include "shell/serialization_dict.h"

/// One beginner activity and its task lines.
struct ActivityVo {
    RECORD(ActivityVo);
    int64_t FIELD(endTime);
    std::string FIELD(id);
    bool FIELD(stageEndTag);  ///< Ended early, by sailing past its last stage.
    SerializationDict<int, std::shared_ptr<TaskVo>> FIELD(tasks);
};
