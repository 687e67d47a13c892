#pragma once

#include "base/big_double.h"
#include "base/fields.h"
#include "rewards/reward_data.h"
#include "shell/serialization_dict.h"

/// The saved state of one task: where it stands in its line and how far it has come.
struct TaskVo {
    /// The target of a record that no task has been bound to yet.
    static constexpr int kUnsetTarget = -1;

    RECORD(TaskVo);
    bool FIELD(isDiscard);
    int FIELD(itemIndex);  ///< The row that shows it.
    int FIELD(taskId);
    int FIELD(taskLineIndex);
    int FIELD(taskLineProgress);
    BigDouble FIELD(target);
    BigDouble FIELD(progress);
    RewardData FIELD(rewardData);  ///< Replaces the configured reward when it has a prop type.
};

/// The saved tasks of one island. Claimed tasks leave the list; the counters carry the history.
struct TaskGroupVo {
    RECORD(TaskGroupVo);
    int FIELD(taskCompletedCount);
    std::vector<std::shared_ptr<TaskVo>> FIELD(taskVos);
    /// Per line, the furthest position handed out so far.
    SerializationDict<int, int> FIELD(dictTaskLineProgress);

    void ClearDatas() { *this = {}; }
};
