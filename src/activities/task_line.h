#pragma once

#include <map>
#include <memory>
#include <vector>

class Task;
struct TaskBranchData;

/// The activities' task lines: each line, by its order, a ladder of steps of which only the
/// current one is live, as a task.
using TaskLineSteps = std::map<int, std::vector<std::shared_ptr<const TaskBranchData>>>;
using TaskLineTasks = std::map<int, std::shared_ptr<Task>>;

/// The step at `progress` of line `order`; null when there is no such line or step.
std::shared_ptr<const TaskBranchData> TaskLineStep(const TaskLineSteps& steps, int order,
                                                   int progress);

/// Moves line `order` on after its step was claimed: the line's task, set to its next step, or
/// null once the line has closed, which then leaves `tasks`. In the claim period (`isClaimPeriod`)
/// tasks are over: a next step that is not done already is discarded, earning nothing more.
std::shared_ptr<Task> AdvanceTaskLine(TaskLineTasks& tasks, const TaskLineSteps& steps, int order,
                                      bool isClaimPeriod);
