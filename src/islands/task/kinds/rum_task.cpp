/*
 * Adds up rum gained or spent, both taken from the user's AddRum event and told apart by sign. The
 * speed-based collecting and spending kinds have the island turn the step's number into a target;
 * the others use it as it is.
 */
#include "islands/task/kinds/rum_task.h"

#include "config/localization.h"
#include "events/event_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/task/task_destination.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

using enum RumTask::RumTaskType;

BigDouble RumTask::CalcTarget() const {
    // A target of 12.3 is rounded up to 13, while 1000.5 is left as it is.
    BigDouble target = BranchData().Number();
    if (Kind() == CollectRumSpeedBase || Kind() == ExpendRumSpeedBase) {
        target = Game::islandMgr->GetIsland()->CalcRumSpeedBaseTarget(target.ToDouble());
    }
    // Below a thousand the fraction would show.
    return target < 1000 ? BigDouble::Ceiling(target) : target;
}

void RumTask::OnEvent() {
    Listen(*Game::user, User::Event::AddRum);
}

void RumTask::AddProgress(const IEventParam* param) {
    // Spending arrives as a negative amount: -30 counts as 30 for ExpendRumSpeedBase and is
    // skipped by the other kinds, and a gain of 30 the other way round.
    const BigDouble counted = Kind() == ExpendRumSpeedBase ? -AmountOf(param) : AmountOf(param);
    if (counted > 0) dataVo->progress += counted;
}

std::string RumTask::Variant() const {
    // Only this kind switches its texts and icon with the current event.
    return Kind() == CollectRumSpeedBase ? EventVariant() : "";
}

std::string RumTask::GetLongDesc() const {
    return Localization::Format(LongDescKey(Variant()), Tools::ToDisplayUnit(GetTarget()),
                                Game::eventMgr->GetCurEvent()->GetCollectRumName());
}

std::string RumTask::GetShortDesc() const {
    return Localization::Format(ShortDescKey(Variant()),
                                Game::eventMgr->GetCurEvent()->GetCollectRumName());
}

void RumTask::GotoFinish() {
    if (Kind() == CollectRum) TaskDestination::Battles("CollectRum");
    if (Kind() == CollectRumSpeedBase && !Game::IsEventStage()) {
        TaskDestination::Battles("CollectRumSpeedBase");
    }
}
