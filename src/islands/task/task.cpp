/*
 * Runs the life of a task: it loads a step, subscribes to the events that matter, and turns each
 * report into progress and completion notices. InitTask calls the hooks ReadParams, CalcTarget,
 * Check and OnEvent in an order they depend on. From then on EventStatutsChagne drives AddProgress
 * and Check. Progress and target live in the shared dataVo, which a new step resets and reuses.
 */
#include "islands/task/task.h"

#include "config/localization.h"
#include "config/task_tables.h"
#include "events/event_mgr.h"
#include "islands/island_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/res_mgr.h"

namespace {

/// The `totalType` of tasks that measure a present total, and so are recounted at every start.
constexpr int kRecountedTotal = 2;

std::string Suffix(std::string_view variant) {
    return variant.empty() ? "" : fmt::format("_{}", variant);
}

}  // namespace

void Task::InitNextStep(std::shared_ptr<const TaskBranchData> step) {
    dataVo->progress = 0;
    // The unset mark makes InitTask work out a target for the new step instead of keeping the old
    // one.
    dataVo->target = TaskVo::kUnsetTarget;
    dataVo->taskId = step->taskId;
    InitTask(dataVo, std::move(step));
}

void Task::InitTask(std::shared_ptr<TaskVo> vo, std::shared_ptr<const TaskBranchData> branchData) {
    Clear();
    dataVo = std::move(vo);
    dataBranchData = std::move(branchData);
    // Must come before ReadParams, whose overrides branch on the subtype.
    subTaskType = dataBranchData->dataTypeCfg->taskSubType;
    ReadParams();

    const bool recounts = dataBranchData->dataTypeCfg->totalType == kRecountedTotal;
    // A target already set is kept, unless the task is a recounted one, whose target is worked out
    // again at every start.
    if (recounts || dataVo->target == TaskVo::kUnsetTarget) dataVo->target = CalcTarget();
    if (recounts) {
        if (!IsDiscard()) Check();
        Emit(Event::TaskDataChanged);
    }
    // Taken before OnEvent, because ListenAndSync runs the handler at once and compares against
    // it. A task that starts out finished is thus not counted as newly completed.
    lastFinishedTag = IsFinished();
    OnEvent();
}

void Task::Listen(ModelBase& emitter, EventKey key) {
    sources.On(emitter, key, this, &Task::EventStatutsChagne);
}

void Task::ListenOnBus(EventKey key) {
    Listen(*Game::islandMgr->taskManager, key);
}

// The null report adds nothing in AddProgress, so the immediate call serves to run Check and
// announce the result.
void Task::ListenAndSync(ModelBase& emitter, EventKey key) {
    Listen(emitter, key);
    EventStatutsChagne(nullptr);
}

BigDouble Task::AmountOf(const IEventParam* param) {
    return param ? param->Number().value_or(0) : 0;
}

void Task::EventStatutsChagne(const IEventParam* param) {
    if (IsDiscard()) return;
    // A listener may claim the task and drop it while we are still here.
    const auto self = shared_from_this();
    AddProgress(param);
    Check();
    Emit(Event::TaskDataChanged);

    // Stores the new state and returns the old one. TaskCompleted goes out on every report while
    // the task is finished, but CompleteStageTask only on the change from unfinished to finished.
    const bool wasFinished = std::exchange(lastFinishedTag, IsFinished());
    if (!lastFinishedTag) return;
    TaskMgr& bus = *Game::islandMgr->taskManager;
    bus.Emit(TaskMgr::Event::TaskCompleted, self);
    isCanShowFinishPrompt = false;
    // An AccumTask can count this event, so repeating it would inflate that task's progress.
    if (!wasFinished && isNormalStageTask) bus.EmitTaskEvent(TaskEvent::CompleteStageTask, 1);
}

std::vector<RewardData> Task::GetTaskReward() const {
    const RewardData& fixed = dataVo->rewardData;
    // A reward stored with the task takes precedence over the step's reward id. If it cannot be
    // parsed, the list is empty and the id is not tried.
    if (fixed.propType > PropType::None) {
        const auto reward = Game::rewardMgr->ParseSingleReward(
            static_cast<int>(fixed.propType), fmt::to_string(fixed.propNum), fixed.param, true);
        return reward ? RewardList{*reward} : RewardList{};
    }
    // The new world banks its rewards until the stage ends, boxes unopened.
    return Game::rewardMgr->ParseReward(dataBranchData->rewardId,
                                        !Game::islandMgr->IsNewWorldModel());
}

bool Task::IsCanJump() const {
    return dataBranchData->dataTypeCfg->isCanJump;
}

std::string Task::GetLongDesc() const {
    return Localization::Format(LongDescKey(), GetTarget());
}

std::string Task::GetShortDesc() const {
    return Localization::Get(ShortDescKey());
}

const Sprite* Task::GetIcon() const {
    return IconOf({});
}

// Task 12 gives "task12_longDesc", or "task12_abc_longDesc" with the variant "abc".
std::string Task::LongDescKey(std::string_view variant) const {
    return fmt::format("task{}{}_longDesc", GetTaskId(), Suffix(variant));
}

std::string Task::ShortDescKey(std::string_view variant) const {
    return fmt::format("task{}{}_shortDesc", GetTaskId(), Suffix(variant));
}

const Sprite* Task::IconOf(std::string_view variant) const {
    return ResMgr::GetTaskIcon(dataBranchData->dataTypeCfg->res + Suffix(variant));
}

std::string Task::EventVariant() {
    return Game::IsEventStage() ? Game::eventMgr->GetCurEvent()->GetEventType() : "";
}
