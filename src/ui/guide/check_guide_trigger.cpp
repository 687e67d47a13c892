/*
 * Walks the configured guides in order and queues the first that is due, then stops. A group is
 * judged by its first step alone and queued whole; otherwise each step is judged by itself. Being
 * due depends on the player's progress, while having a turn left depends on records that taking
 * the turn changes, so the turn is always asked about last. Advice after a defeat also leaves a
 * tag in `GuideMgr` that a later card step uses up.
 */
#include "ui/guide/check_guide_trigger.h"

#include "base/log.h"
#include "battle/ladder/battle_stage.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "islands/task/task.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/guide/guide_mgr.h"

namespace {

TaskMgr& IslandTasks() {
    return *Game::islandMgr->taskManager;
}

/// Island, tasks claimed.
bool IsAtTask(const GuideStepData& step) {
    // Data of 3 and 2 match a player on stage 3 who has claimed exactly two tasks, no more.
    return step.Data(0) == Game::user->Stage() &&
           step.Data(1) == IslandTasks().TaskCompletedCount();
}

bool IsAtOpenTask(const GuideStepData& step) {
    const auto task = IslandTasks().GetTask(0);
    return IsAtTask(step) && task && !task->IsFinished();
}

/// Claiming a reward comes before collecting more coins.
bool YieldsToClaim(const GuideStepData& step) {
    return step.eventMsg == GuideMgr::Event::GuideCollectCoin && IslandTasks().IsCanGetTaskReward();
}

bool HasTicket(const GuideStepData& step) {
    const auto ticket = Game::bagMgr->GetSinglePropByType(PropType(step.Data(2)));
    return ticket && ticket->Count() > 0;
}

/// Card, its level, the building it manages. Between two islands, or on one without that building,
/// there is none to manage and the step is not due.
bool ShouldLevelCard(const GuideStepData& step) {
    // Set by the advice on a defeat and cleared by this reading, so it lets one card check through
    // without the conditions below.
    if (std::exchange(GuideMgr::GuideBattleFailTag, false)) return true;
    const auto card = Game::cardsMgr()->GetCardById(step.Data(0));
    const auto building = Game::buildingMgr->GetBuildingByIndex(step.Data(2), true);
    return card && card->GetLevel(true) == step.Data(1) && building &&
           building->GetManagerId() == card->GetId() && Game::user->Rum() > 0;
}

bool NeedsAdviceOnDefeat(const GuideStepData& step) {
    const int stage = Game::user->Stage();
    // Half open: from 2 with a limit of 5, stages 2, 3 and 4 would get advice.
    return stage >= step.Data(0) && stage < GuideMgr::GuideBattleFailStageLimit;
}

bool IsAtLadderStage(const GuideStepData& step) {
    return Game::battleStage->GetCurId() == step.Data(0) &&
           Game::islandMgr->GetIslandId() == ConstDefine::UnLockBattle;
}

bool IsGroupDue(const GuideStepData& first) {
    switch (first.stepType) {
        // Looser than for a single step, which also needs the first task to be unfinished.
        case StepType::TaskFinished:
        case StepType::TaskFinished_Reward: return IsAtTask(first);
        case StepType::RecruitTicket: return IsAtTask(first) && HasTicket(first);
        case StepType::CardUpgrade: return ShouldLevelCard(first);
        // The assignment is meant: the answer is also kept as the tag that `ShouldLevelCard`
        // reads, and a "no" clears it.
        case StepType::BattleFail: return GuideMgr::GuideBattleFailTag = NeedsAdviceOnDefeat(first);
        case StepType::PageFirstShow: return true;
        default: return false;
    }
}

bool IsStepDue(const GuideStepData& step) {
    switch (step.stepType) {
        case StepType::TaskFinished: return IsAtOpenTask(step) && !YieldsToClaim(step);
        case StepType::TaskFinished_Reward: return IsAtTask(step);
        case StepType::RecruitTicket: return IsAtOpenTask(step) && HasTicket(step);
        case StepType::CardUpgrade: return ShouldLevelCard(step);
        case StepType::RumBattle: return IsAtLadderStage(step);
        case StepType::Stage: return step.Data(0) == Game::user->Stage();
        case StepType::PageFirstShow: return true;
        default: return false;
    }
}

/// False for a one-time step that has had its turn; otherwise this counts as its turn.
bool TakeTurn(const GuideStepData& step) {
    if (step.isCanRepeatShow) return true;
    if (Game::user->GetRecordAccum(step.descKey) == 1) return false;
    // Kept with the user under `descKey`, so one-time steps that share a key share a single turn.
    Game::user->AddRecordAccum(step.descKey, 1);
    return true;
}

}  // namespace

void CheckGuideTrigger::CheckGuide(const std::vector<GuideStepCfg>& cfgs) {
    for (const GuideStepCfg& cfg : cfgs) {
        // `any_of` stops at the first step taken, so one call never uses up the turns of several
        // steps.
        if (cfg.isGroup ? TakeGroup(cfg.steps) : std::ranges::any_of(cfg.steps, TakeStep)) return;
    }
}

bool CheckGuideTrigger::TakeGroup(const std::vector<GuideStepData>& steps) {
    if (steps.empty()) return false;
    const GuideStepData& first = steps.front();
    // `TakeTurn` stands last because it writes the record; asked earlier, it would spend the turn
    // of a group that is then refused.
    if (!IsGroupDue(first) || dictRecord.contains(&first) || !TakeTurn(first)) return false;
    GuideMgr::Instance().AddGuideStepByStepDatas(steps);
    // The address is the identity here, so a group is recognised only while its steps stay at the
    // same place in memory.
    if (first.isShowOnce) dictRecord.insert(&first);
    return true;
}

bool CheckGuideTrigger::TakeStep(const GuideStepData& step) {
    if (!IsStepDue(step) || !TakeTurn(step)) return false;
    Log::Info("CheckTaskFinishedGuide {}", step.note);
    GuideMgr::Instance().AddGuideStepByStepData(step);
    return true;
}
