#pragma once

#include "config/config_table.h"

/// A kind of task.
struct TaskTypeCfg {
    RECORD(TaskTypeCfg);
    int FIELD(ID);
    int FIELD(taskType);
    int FIELD(taskSubType);
    int FIELD(totalType);  // 2: measures a current total instead of counting events
    bool FIELD(isCanJump);
    std::string FIELD(res);
    /// What the task counts comes only when a clock allows: a day's free chance, a crew's return.
    bool FIELD(isTimed);
};
using TaskTypeCfgMgr = ConfigTable<&TaskTypeCfg::ID>;

/// One step of an island's task line, in up to three parallel branches.
struct IslandTaskCfg {
    RECORD(IslandTaskCfg);
    int FIELD(ID);
    int FIELD(islandId);
    int FIELD(index);  // from 1. The first step fixes the number of branches
    int FIELD(task0);
    std::string FIELD(task0_param);  // "name:number" pairs
    int FIELD(task0_reward);
    int FIELD(task1);
    std::string FIELD(task1_param);
    int FIELD(task1_reward);
    int FIELD(task2);
    std::string FIELD(task2_param);
    int FIELD(task2_reward);
};
using IslandTaskCfgMgr = ConfigTable<&IslandTaskCfg::ID>;

/// A step of the tasks that repeat once an island's own have run out.
struct LoopTaskCfg {
    RECORD(LoopTaskCfg);
    int FIELD(ID);
    int FIELD(type);  // the set, named by the island
    int FIELD(index);
    int FIELD(task0);
    std::string FIELD(task0_param);
    int FIELD(task0_reward);
    int FIELD(task1);
    std::string FIELD(task1_param);
    int FIELD(task1_reward);
    int FIELD(task2);
    std::string FIELD(task2_param);
    int FIELD(task2_reward);
};
using LoopTaskCfgMgr = ConfigTable<&LoopTaskCfg::ID>;
