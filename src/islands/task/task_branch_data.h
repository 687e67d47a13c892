#pragma once

#include "base/big_double.h"

struct TaskTypeCfg;

/// One configured step of a task line. Its parameter text is either a plain number ("5000") or
/// named whole numbers ("amount:5;lv:10"); the kind of task knows which.
struct TaskBranchData {
    TaskBranchData(int taskId, std::string taskParam, int rewardId, int extraId = 0);

    bool Has(const std::string& name) const { return dictParam.contains(name); }
    /// A named parameter; a missing one is logged and counts as 0.
    int Param(const std::string& name) const;
    BigDouble Number() const;

    int taskId;
    std::string taskParam;
    int rewardId;
    int extraId;                     ///< An activity's own row id.
    const TaskTypeCfg* dataTypeCfg;  ///< Null when the task id is unknown.
    std::map<std::string, int> dictParam;
};
