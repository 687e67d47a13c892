/*
 * Splits the parameter text of a task step into named whole numbers once, at construction;
 * `Number` instead parses the raw text at each call.
 */
#include "islands/task/task_branch_data.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "config/task_tables.h"

TaskBranchData::TaskBranchData(int taskId, std::string taskParam, int rewardId, int extraId)
    : taskId(taskId),
      taskParam(std::move(taskParam)),
      rewardId(rewardId),
      extraId(extraId),
      dataTypeCfg(TaskTypeCfgMgr::Instance().GetDataByID(taskId)) {
    if (!dataTypeCfg) Log::Error("TaskBranchData 任务的id错误! taskId = {}", taskId);
    // "amount:5;lv:10" fills the map with amount = 5 and lv = 10, while "5000" has no colon and
    // leaves it empty. `this->` matters: the argument of the same name has already been moved
    // from.
    for (const auto& piece : Split(this->taskParam, ';')) {
        const auto pair = Split(piece, ':');
        if (pair.size() != 2) continue;
        if (const auto value = ParseInt(pair[1])) dictParam[pair[0]] = *value;
    }
}

int TaskBranchData::Param(const std::string& name) const {
    const auto found = dictParam.find(name);
    if (found != dictParam.end()) return found->second;
    Log::Error("Task {} needs \"{}\" in its parameters \"{}\"", taskId, name, taskParam);
    return 0;
}

BigDouble TaskBranchData::Number() const {
    return BigDouble::Parse(taskParam);
}
