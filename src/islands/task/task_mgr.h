#pragma once

#include <algorithm>

#include "base/big_double.h"
#include "islands/task/task_event.h"

class Task;
struct IslandTaskCfg;
struct RewardData;
struct TaskBranchData;
struct TaskGroupVo;
struct TaskVo;

/// Runs the island's tasks: up to three lines of steps, one live task per display slot, each
/// replaced by the next of its line when claimed. It is also the bus on which the game reports
/// progress, to these tasks and to those of activities.
class TaskMgr : public ModelBase {
public:
    struct Event {
        /// std::shared_ptr<Task>; sent on every event that reaches a finished task.
        static constexpr EventKey TaskCompleted = "TaskCompleted";
        static constexpr EventKey TaskCompletedCountChange = "TaskCompletedCountChange";
        static constexpr EventKey NextTask = "NextTask";  ///< int slot
        static constexpr EventKey TaskDataChanged = "TaskDataChanged";
    };

    static constexpr int kSlotCount = 3;

    void InitTask(std::shared_ptr<TaskGroupVo> groupVo, int islandId, int tasksToSail);
    void Clear();
    /// Null when the step is missing or of no known kind.
    static std::shared_ptr<Task> CreateTask(std::shared_ptr<TaskVo> taskVo,
                                            std::shared_ptr<const TaskBranchData> branchData,
                                            bool isCanShowFinishPrompt);

    /// Reports progress under one of the keys of TaskEvent.
    void EmitTaskEvent(EventKey eventType) { Emit(eventType); }
    void EmitTaskEvent(EventKey eventType, const BigDouble& amount) { Emit(eventType, amount); }
    void EmitTaskEvent(EventKey eventType, const BigDouble& kind, const BigDouble& amount);

    const std::vector<std::shared_ptr<Task>>& Tasks() const { return tasks; }
    std::shared_ptr<Task> GetTask(int itemIndex) const;
    bool IsCanClaimTaskReward() const;
    bool IsCanGetTaskReward() const { return IsCanClaimTaskReward(); }
    int TaskCount() const { return taskCount; }
    void SetTaskCount(int count) { taskCount = count; }
    int TaskCompletedCount() const;
    bool IsCompletedAllTask() const { return TaskCompletedCount() >= taskCount; }
    /// The claimed tasks as the island's bar counts them, never more than the island asks for: the
    /// spare steps of a line may be claimed past that count, and so may, on the last island, which
    /// is never sailed from, the steps of lines that a save kept from longer ones. Neither takes
    /// the island any further.
    int CountedTaskCount() const { return std::min(TaskCompletedCount(), taskCount); }

    /// Grants a finished task's rewards, replaces it and answers what was granted. A task that is
    /// unfinished or no longer live (its row may still be sliding out) is ignored.
    std::optional<std::vector<RewardData>> Claim(const std::shared_ptr<Task>& task);
    /// Counts a live task as claimed and hands its slot to the next step.
    void FindNextTask(std::shared_ptr<Task> task);

    std::shared_ptr<const TaskBranchData> GetTaskBranchData(int taskLineIndex,
                                                            int taskLineProgress) const;
    int GetTaskLineProgress(int taskLine) const;
    /// The island's rows in table order.
    static std::vector<const IslandTaskCfg*> GetIslandTaskCfgs(int islandId);
    /// The rewards of all fixed steps of an island, merged.
    static std::vector<RewardData> GetAllTaskRewareds(int islandId, bool isAutoOpenBoxPropRandom);

private:
    /// A line runs through its fixed steps once and then repeats its loop steps for ever.
    struct Line {
        std::vector<std::shared_ptr<const TaskBranchData>> fixedSteps;
        std::vector<std::shared_ptr<const TaskBranchData>> loopSteps;
    };

    void ParseIslandBranchTask(int islandId);
    void ParseLoopTask(int islandId);
    void HandOutFirstTasks();
    std::shared_ptr<TaskVo> CreateTaskVo(int lineIndex, int lineProgress, int itemIndex);
    std::shared_ptr<TaskVo> AdvanceLine(int lineIndex, int itemIndex);
    std::shared_ptr<Task> StartTask(const std::shared_ptr<TaskVo>& taskVo,
                                    bool isCanShowFinishPrompt);
    void RecordTaskLineProgress(int taskLineIndex, int lineProgress);
    bool IsLive(const std::shared_ptr<Task>& task) const;

    std::shared_ptr<TaskGroupVo> taskGroupVo;
    int taskCount = 0;
    std::array<Line, kSlotCount> lines;
    /// An island with a single line shows this many of its steps at once.
    int showTaskItemCount = 1;
    std::vector<std::shared_ptr<Task>> tasks;
};
