/*
 * Counts the things the player has at or above a level, or today's logins. Check overwrites
 * progress with a fresh count, so nothing is added up between events. Trick props also bring a
 * listener that repeats the count when a level changes.
 */
#include "islands/task/kinds/collect_task.h"

#include "cards/equip/equip.h"
#include "config/localization.h"
#include "events/event_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/game.h"
#include "shell/user.h"

void CollectTask::ReadParams() {
    // A login step takes its target from the plain number and has no level to read.
    if (Kind() != CollectTaskType::Login) limit = BranchData().Param("lv");
}

BigDouble CollectTask::CalcTarget() const {
    if (Kind() == CollectTaskType::Login) return BranchData().Number();
    return BranchData().Param("amount");
}

void CollectTask::OnEvent() {
    if (Kind() != CollectTaskType::UpgradeMultiTrickers) return;
    Listen(Game::eventMgr->GetEventTrickMgr(), EventTrickMgr::Event::TrickLevelChange);
}

void CollectTask::Check() {
    // Serves both collections: levelOf turns an item into its level, and the identity is passed
    // where the items are levels already. With limit 3, levels 1, 3 and 4 count as 2.
    const auto countAtLimit = [&](const auto& things, auto levelOf) {
        return static_cast<int>(std::ranges::count_if(
            things, [&](int level) { return level >= limit; }, levelOf));
    };
    switch (Kind()) {
        case CollectTaskType::OwnedMultiLevelEquip:
            dataVo->progress =
                countAtLimit(Game::bagMgr->GetEquips(EquipType::None, ManagerType::None),
                             [](const auto& prop) { return prop->GetEquip()->GetLevel(); });
            break;
        case CollectTaskType::Login: dataVo->progress = Game::user->TodayLoginCount(); break;
        case CollectTaskType::UpgradeMultiTrickers:
            dataVo->progress =
                countAtLimit(Game::eventMgr->GetEventTrickMgr().TrickLevels(), std::identity{});
            break;
    }
}

std::string CollectTask::GetLongDesc() const {
    return Localization::Format(LongDescKey(), GetTarget(), limit);
}

std::string CollectTask::GetShortDesc() const {
    return Localization::Format(ShortDescKey(), limit);
}
