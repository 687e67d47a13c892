/*
 * Looks up and advances the steps of task lines, reusing one Task per line and letting
 * taskLineProgress in its TaskVo pick the step.
 */
#include "activities/task_line.h"

#include "islands/task/task.h"

std::shared_ptr<const TaskBranchData> TaskLineStep(const TaskLineSteps& steps, int order,
                                                   int progress) {
    const auto line = steps.find(order);
    if (line == steps.end() || progress < 0 || progress >= int(line->second.size())) {
        return nullptr;
    }
    return line->second[progress];
}

std::shared_ptr<Task> AdvanceTaskLine(TaskLineTasks& tasks, const TaskLineSteps& steps, int order,
                                      bool isClaimPeriod) {
    const auto found = tasks.find(order);
    if (found == tasks.end()) return nullptr;
    const std::shared_ptr<Task> task = found->second;
    const std::shared_ptr<TaskVo> taskVo = task->DataVo();
    taskVo->taskLineProgress += 1;
    task->Clear();
    // IsFinished answers here for the step just left. In the claim period an unfinished one closes
    // the line without a lookup; after InitNextStep the same call is about the new step.
    if (task->IsFinished() || !isClaimPeriod) {
        if (const auto step = TaskLineStep(steps, order, taskVo->taskLineProgress)) {
            task->InitNextStep(step);
            if (isClaimPeriod && !task->IsFinished()) task->Discard();
            return task;
        }
    } else {
        task->Discard();
    }
    tasks.erase(order);
    return nullptr;
}
