/*
 * Adds up what a single bus event reports until the target is met. The subtype number picks the
 * event from a table, OnEvent subscribes to it, and each report then adds its amount through
 * AddProgress. GotoFinish looks up the same event and passes its key to some of the destinations
 * it opens.
 */
#include "islands/task/kinds/accum_task.h"

#include "base/log.h"
#include "config/localization.h"
#include "events/event_mgr.h"
#include "islands/task/task_destination.h"
#include "islands/task/task_event.h"
#include "shell/game.h"
#include "shell/tools.h"

namespace {

/// In the order of AccumTaskType.
constexpr EventKey kAccumEvents[] = {
    TaskEvent::RumQulickFightReward,
    TaskEvent::RumIdelFightReward,
    TaskEvent::Dailylist,
    TaskEvent::ClickIslandMoveObject,
    TaskEvent::Pay,
    TaskEvent::GetEquip,
    TaskEvent::SellEquip,
    TaskEvent::UpgradeEquip,
    TaskEvent::WatchAd,
    TaskEvent::CardExchange,
    TaskEvent::IslandBattle,
    TaskEvent::StartNewWorld,
    TaskEvent::CardsLinks,
    TaskEvent::IslandBattleCompletedAll,
    TaskEvent::UseDiamond,
    TaskEvent::GetFlySupriseReward,
    TaskEvent::CompleteStageTask,
    TaskEvent::CollectTrickers,
    TaskEvent::Gambling,
    TaskEvent::LoginDay,
};
// Both sides are 20. This catches a missing or extra entry but not two swapped ones, and a kind
// added after LoginDay must be named here in its place.
static_assert(std::size(kAccumEvents) == static_cast<size_t>(AccumTaskType::LoginDay));

// Kinds start at 1 and the table at 0, so kind 1 reads entry 0. Kind 0 wraps round to the largest
// size_t and kind 21 gives index 20, so the one bounds check rejects both.
std::optional<EventKey> EventOf(AccumTaskType kind) {
    const auto index = static_cast<size_t>(kind) - 1;
    if (index < std::size(kAccumEvents)) return kAccumEvents[index];
    Log::Error("There is no accumulating task of kind {}", static_cast<int>(kind));
    return std::nullopt;
}

}  // namespace

void AccumTask::OnEvent() {
    // An unknown kind subscribes to nothing, so no report ever moves its progress.
    if (const auto event = EventOf(SubTypeAs<AccumTaskType>())) ListenOnBus(*event);
}

std::string AccumTask::GetLongDesc() const {
    return Localization::Format(LongDescKey(), Tools::ToDisplayUnit(GetTarget()));
}

std::string AccumTask::GetShortDesc() const {
    return Localization::Format(ShortDescKey(), Tools::ToDisplayUnit(GetTarget()));
}

void AccumTask::GotoFinish() {
    using enum AccumTaskType;
    const auto kind = SubTypeAs<AccumTaskType>();
    const std::string guideType{EventOf(kind).value_or("")};
    switch (kind) {
        case RumQulickFightReward:
        case RumIdelFightReward:
        case IslandBattle:
        case IslandBattleCompletedAll: return TaskDestination::Battles(guideType);
        case Dailylist:
        case GetEquip:
        case StartNewWorld:
        case CardsLinks: return TaskDestination::CaptainRoom(guideType);
        case Pay: return TaskDestination::Packs();
        case SellEquip: return TaskDestination::Bag(guideType);
        case WatchAd: return TaskDestination::Doubling();
        case CardExchange: return TaskDestination::Cards(guideType);
        case Gambling: return Game::eventMgr->OnTouchedSpecailBuilding();
        // Kinds such as UseDiamond and LoginDay lead nowhere, and neither does an unknown kind.
        default: return;
    }
}
