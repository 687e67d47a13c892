/*
 * Adds up coins earned on the kind of island on screen. The target is the step's number times a
 * unit: the stage factor for CollectCoin, the base coin speed for the other kinds. Progress comes
 * only from AddCoin reports, so coins held beforehand do not count.
 */
#include "islands/task/kinds/coin_task.h"

#include "config/localization.h"
#include "events/event_mgr.h"
#include "islands/building/building_utils.h"
#include "islands/island_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "world/new_world/new_world_mgr.h"

BigDouble CoinTask::CalcTarget() const {
    const BigDouble unit = SubTypeAs<CoinTaskType>() == CoinTaskType::CollectCoin
                               ? BigDouble(BuildingUtils::StageFactor(Game::user->Stage()))
                               : BuildingUtils::CalcCoinSpeedBase();
    return BranchData().Number() * unit;
}

void CoinTask::OnEvent() {
    // Each kind of island has its own emitter, and the choice is made when the task starts
    // listening.
    switch (Game::islandMgr->GetStageType()) {
        case StageType::Normal: return Listen(*Game::user, User::Event::AddCoin);
        case StageType::NewWorld: return Listen(*Game::newWorldMgr, NewWorldMgr::Event::AddCoin);
        case StageType::EventType:
            return Listen(*Game::eventMgr->GetCurEvent(), EventBase::Event::AddCoin);
    }
}

void CoinTask::AddProgress(const IEventParam* param) {
    // Only gains count: a report of -50 leaves the progress alone instead of undoing part of it.
    if (const BigDouble gain = AmountOf(param); gain > 0) dataVo->progress += gain;
}

std::string CoinTask::GetLongDesc() const {
    return Localization::Format(LongDescKey(EventVariant()), Tools::ToDisplayUnit(GetTarget()));
}

std::string CoinTask::GetShortDesc() const {
    return Localization::Format(ShortDescKey(EventVariant()), Tools::ToDisplayUnit(GetTarget()));
}
