#pragma once

#include "islands/task/task_branch_data.h"
#include "islands/task/task_vo.h"
#include "shell/model_base.h"

class Sprite;

enum class TaskType {
    Building = 1,
    Coin = 2,
    Rum = 3,
    Card = 4,
    Battle = 5,
    Recruit = 6,
    ArriveStage = 7,
    Accum = 100,
    Collect = 200,
};

/// Something the player is asked to do, finished when its progress reaches its target. Each kind
/// says what the target is, which events move it, how it reads and where it can be done. Progress
/// either adds up what events report, or is recounted by `Check` whenever one arrives.
class Task : public ModelBase, public std::enable_shared_from_this<Task> {
public:
    struct Event {
        static constexpr EventKey TaskDataChanged = "TaskDataChanged";
    };

    void InitTask(std::shared_ptr<TaskVo> vo, std::shared_ptr<const TaskBranchData> branchData);
    /// Starts the same record over on another step of its line, from nothing.
    void InitNextStep(std::shared_ptr<const TaskBranchData> step);
    /// Stops listening. The task can still be read: its row shows it while sliding out.
    void Clear() { sources.Clear(); }

    virtual std::string GetLongDesc() const;
    virtual std::string GetShortDesc() const;
    virtual const Sprite* GetIcon() const;
    /// Takes the player to where the task can be done.
    virtual void GotoFinish() {}
    bool IsCanJump() const;

    int ItemIndex() const { return dataVo->itemIndex; }
    int GetTaskId() const { return dataVo->taskId; }
    const std::shared_ptr<TaskVo>& DataVo() const { return dataVo; }
    const TaskBranchData& BranchData() const { return *dataBranchData; }
    const BigDouble& GetTarget() const { return dataVo->target; }
    BigDouble GetProgress() const { return IsFinished() ? dataVo->target : dataVo->progress; }
    bool IsFinished() const { return dataVo->progress >= dataVo->target; }
    void ResetProgress() { dataVo->progress = 0; }
    /// Made anew at every call, so random boxes are rolled again.
    std::vector<RewardData> GetTaskReward() const;
    void Discard() { dataVo->isDiscard = true; }
    bool IsDiscard() const { return dataVo->isDiscard; }

    /// The pop-up that announces the finished task has not been shown yet.
    bool isCanShowFinishPrompt = false;
    bool isNormalStageTask = false;
    /// An activity switches its recruit task off outside the main voyage.
    bool isActive = true;

protected:
    /// Runs first at every initialisation, also when the saved target is kept.
    virtual void ReadParams() {}
    virtual BigDouble CalcTarget() const { return dataBranchData->Number(); }
    virtual void OnEvent() {}
    virtual void Check() {}

    /// Subscribes `EventStatutsChagne`, until the task is cleared.
    void Listen(ModelBase& emitter, EventKey key);
    void ListenOnBus(EventKey key);
    /// Listens, and takes the present state as a first event.
    void ListenAndSync(ModelBase& emitter, EventKey key);
    /// The amount that an event carries, whatever its number type; 0 when it has none.
    static BigDouble AmountOf(const IEventParam* param);
    /// What an event adds to the progress, or nothing for the kinds that recount.
    virtual void AddProgress(const IEventParam*) {}
    virtual void EventStatutsChagne(const IEventParam* param);

    template <typename SubType>
    SubType SubTypeAs() const {
        return static_cast<SubType>(subTaskType);
    }
    /// The text keys of this task; an event island passes its type word to get its own wording.
    std::string LongDescKey(std::string_view variant = {}) const;
    std::string ShortDescKey(std::string_view variant = {}) const;
    const Sprite* IconOf(std::string_view variant) const;
    /// The type word of the event whose island is on screen, or empty.
    static std::string EventVariant();

    std::shared_ptr<TaskVo> dataVo;
    std::shared_ptr<const TaskBranchData> dataBranchData;
    /// The level, quality or star that the counted things must have.
    int limit = 0;

private:
    int subTaskType = 0;
    bool lastFinishedTag = false;
    Subscriptions sources;
};
